// Naming documents: the name entry box with its existence checks, and typing a name.
#pragma once

#include <cstdint>
#include "documents/documents.h"

// Name entry modes.
constexpr char name_mode_new = 'n';     // the name must not exist
constexpr char name_mode_old = 'o';     // the name must exist
constexpr char name_mode_delete = 'd';  // the name must exist
constexpr char name_mode_save = 's';    // an existing name needs confirmation
constexpr char name_mode_copy = 'c';    // the name must exist; the document keeps its own name

constexpr int document_name_max = 8;

// Room for a name accepted for deletion or to copy from.
constexpr int document_name_room = 16;

// 0 when a name was accepted (stored in `chosen`, document_name_room bytes, for modes d and c, else in
// the document's name), -1 on ESC.
int16_t name_entry(char mode, DocumentKind kind, char* chosen = nullptr);

// Edits `name` (room for 9 bytes) in place at (row, column); 0 on ENTER, -1 on ESC.
int16_t type_name(int16_t row, int16_t column, char* name);
