// Whether a saved recipe's serving becomes a food of the table: the decision taken before the table is touched.
#pragma once

#include <cstdint>

enum RecipeFoodChoice : int16_t {
    recipe_food_add,   // the serving is to be written into the table
    recipe_food_none,  // the recipe has no line: no food, and nothing to say
    recipe_food_kept,  // no food is written; the message line says why
};

// Builds the recipe's serving item under `name` and decides: a serving whose values do not fit the
// record's fields is not added; a food of the same name that is not a recipe's serving is replaced only
// when the user answers Y to the question on the message line.
RecipeFoodChoice choose_recipe_food(const char* name);
