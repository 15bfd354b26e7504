// A saved recipe becoming a food of the food item table: one serving of it as a record of items.asc.
#pragma once

#include "fooditems/side_file.h"
#include "plan/serving_item.h"

// What writing the serving came to.
enum class RecipeFit {
    written,      // the food and the index are on disk
    not_written,  // the table or its index could not be read or written; its message stands
    table_full,   // no record is free: nothing was written and nothing said yet
};

// Writes the serving record into items.asc: over the recipe's own earlier record when there is one, else
// into the first free record, whose index entry then moves to its sorted place and the index is written.
// `extras` (the serving's plain name and values), when given, is the record's row of the side file, written
// in the same change; without it the row is kept as the record's earlier one was, or blank and unknown.
RecipeFit add_recipe_to_fit(const ServingRecord& serving, const SideFood* extras = nullptr);
