// additems: merges the foods of items.new into items.asc, each replacing the food of its name or taking
// a free record, and writes the item index back.
#pragma once

#include <cstdio>

constexpr int additems_match_length = 24;  // columns 0-23 of a record name a food for the merge

// The whole run, talking to the user on standard output and reading keys through the console.
void additems_run();

// The next record of items.new: 100 characters that are neither CR nor LF, the rest of the line
// skipped. 0 (with `record` holding the 100 characters and a NUL), or -1 at the end of the file.
int additems_next_record(FILE* file, char* record);
