// additems: merges the foods of items.new into items.asc, each replacing the food of its name or taking
// a free record, and writes the item index back.
#pragma once

constexpr int additems_match_length = 24;  // columns 0-23 of a record name a food for the merge

// The whole run, talking to the user on standard output and reading keys through the console; the
// status of the program: 0, or 1 when nothing could be merged (items.new or the table refused, the table
// in use) or the change could not be written.
int additems_run();
