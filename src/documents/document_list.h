// The saved documents of a kind: the directory scan into name_list and the paged list box.
#pragma once

#include <cstdint>

constexpr int name_list_slots = 200;

// File names as the directory gives them ("NAME.DT"); the name entry and the list cut them at the ".".
extern char name_list[name_list_slots][13];

// Fills `list` with the names of the files matching `pattern`; the index of the last one, -1 when none.
int16_t scan_names(const char* pattern, char (*list)[13]);

// Cuts each of the slots 0 to `last` at its ".".
void cut_extensions(char (*list)[13], int16_t last);

// Shows the saved documents of the kind inside the box the document menu drew (rows 4-21, columns 44-74).
void list_documents(int16_t kind);
