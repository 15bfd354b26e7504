// The three working documents (Diet, Menu, Recipe) and their state.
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

// Empties the document data of the kind (through its row of the document kinds) and clears its loaded
// and changed flags; the name stays.
void reset_document(int16_t kind);

// Every document unnamed, not loaded and unchanged, and no function entered yet: as at program load.
void documents_reset();
