// The document menu of a kind (continue, Save, New, Old, List, Delete, ESC) and the save offer before a
// changed document is replaced.
#pragma once

#include <cstdint>

// -1: go on to the function with this document; -2: ESC; otherwise the MainChoice to go to instead.
// For a kind of 3 or more it returns -1 at once and shows nothing.
int16_t document_menu(int16_t kind);

// Offers to save the changed document of the kind under its name or a new one; what save_document gave.
int16_t changed_prompt(int16_t kind);
