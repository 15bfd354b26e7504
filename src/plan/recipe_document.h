// The Recipe document: its row of the document kinds, its name and its changed flag.
#pragma once

#include "documents/document_kinds.h"

// Write, read, rebuild and reset of the recipe file; the recipe screen adds the food of one serving after
// a save.
DocumentKindRow recipe_document_row();

// The Recipe document's name (empty until it is named).
const char* recipe_name();
// Marks the recipe changed, so that leaving it or the program offers to save it.
void recipe_changed();
