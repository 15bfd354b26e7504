// The food line of one serving of the recipe, as it goes into items.asc.
#pragma once

#include "fooditems/food_item.h"
#include "plan/recipe_data.h"

// The name field and the columns after it up to the typical serving: what tells one food from another
// when a recipe's serving is matched against the table.
constexpr int serving_name_columns = item_column_typical_serving;

// One serving of a recipe as a record of items.asc (100 characters and a NUL), and whether every value
// fitted its field.
struct ServingRecord {
    char text[item_record_length + 1];
    bool fits;
};

// The serving record of the recipe from its totals and lines: `name` in the name field, "1" Serving, and
// each value of the whole recipe divided by the servings (servings outside 1 to 99 count as 1). A value
// too long for its 4-character field is written as its whole number, or as 9999 when even that is too
// long, and the record does not fit.
ServingRecord serving_record_of(const Recipe& recipe, const char* name);
