// The three working documents (Diet, Menu, Recipe) and their state.
#pragma once

#include <cstdint>

#include "documents/document_kind.h"

struct Document {
    const char* kind_name;  // "Diet", "Menu", "Recipe"
    const char* pattern;    // "*.dt", "*.mn", "*.rc"
    const char* extension;  // ".dt", ".mn", ".rc"
    char name[13];          // 1 to 8 characters A-Z and 0-9 once named; empty at start-up
    uint8_t loaded;
    uint8_t changed;
};

// The three documents' names and flags, as at program load when made.
struct Documents {
    Document of[document_kinds] = {
        {"Diet", "*.dt", ".dt", "", 0, 0},
        {"Menu", "*.mn", ".mn", "", 0, 0},
        {"Recipe", "*.rc", ".rc", "", 0, 0},
    };
    Document& operator[](DocumentKind kind) { return of[kind_index(kind)]; }
    const Document& operator[](DocumentKind kind) const { return of[kind_index(kind)]; }
};

// The documents of the run. One a process, as the day's work whose documents they name: the hang-up and
// fault paths, which have nothing handed to them, keep them as they keep the day's work.
extern Documents documents;

// Empties the document data of the kind (through its row of the document kinds) and clears its loaded
// and changed flags; the name stays.
void reset_document(DocumentKind kind);

// Every document unnamed, not loaded and unchanged, and no function entered yet: as at program load.
void documents_reset();
