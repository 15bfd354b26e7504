// A saved recipe becoming a food of the food item table: one serving of it as a record of items.asc.
#pragma once

#include "plan/serving_item.h"

// What writing the serving came to.
enum class RecipeFit {
    written,      // the food and the index are on disk
    not_written,  // the table or its index could not be read or written; its message stands
    table_full,   // no record is free: nothing was written and nothing said yet
};

// Writes the serving record into items.asc: over the recipe's own earlier record when there is one, else
// into the first free record, whose index entry then moves to its sorted place and the index is written.
RecipeFit add_recipe_to_fit(const ServingRecord& serving);
