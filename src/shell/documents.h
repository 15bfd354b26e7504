// The three working documents (Diet, Menu, Recipe), their state and the document menu.
#pragma once

#include <cstdint>

// DocumentKind values.
constexpr int16_t kind_diet = 0;
constexpr int16_t kind_menu = 1;
constexpr int16_t kind_recipe = 2;
constexpr int16_t document_kinds = 3;

struct Document {
    const char* kind_name;  // "Diet", "Menu", "Recipe"
    const char* pattern;    // "*.dt", "*.mn", "*.rc"
    const char* extension;  // ".dt", ".mn", ".rc"
    char name[13];          // 1 to 8 characters A-Z and 0-9 once named; empty at start-up
    uint8_t loaded;
    uint8_t changed;
};

extern Document documents[document_kinds];

// -1: go on to the function with this document; -2: ESC; otherwise the MainChoice to go to instead.
int16_t document_menu(int16_t kind);

// Empties the document data of the kind and clears its loaded and changed flags; the name stays.
void reset_document(int16_t kind);

// Offers to save the changed document of the kind under its name or a new one.
void changed_prompt(int16_t kind);
