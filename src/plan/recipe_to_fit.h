// A saved recipe becoming a food of the food item table: one serving of it as a record of items.asc.
#pragma once

#include <cstdint>

// Builds the serving item from the recipe's lines as they are now and writes it into items.asc under
// `name`: over the recipe's own earlier record when there is one, else into the first free record,
// whose index entry then moves to its sorted place and the index is written. 0 when the food and the
// index are on disk; -1 when something was not written, with its message left on the message line.
int16_t add_recipe_to_fit(const char* name);
