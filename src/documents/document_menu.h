// The document menu of a kind (continue, Save, New, Old, List, Delete, ESC) and the save offer before a
// changed document is replaced.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "documents/documents.h"

// go_on to the function with this document, back for ESC, or switch_to the MainChoice to go to instead.
// For a kind of 3 or more it goes on at once and shows nothing.
ScreenEnd document_menu(DocumentKind kind);

// Offers to save the changed document of the kind under its name or a new one; what save_document gave.
int16_t changed_prompt(DocumentKind kind);
