// What decides whether a saved recipe's serving becomes a food of the table, before the table is touched.
#pragma once

#include "plan/recipe_data.h"
#include "plan/serving_item.h"

// Whether any line 0 to the last names something (blanks aside): a recipe without one makes no food.
bool recipe_has_lines(const Recipe& recipe);

// Whether the record the serving would be written over is a food of its own rather than a recipe's
// serving: a recipe's serving has "1" and "Serving" in the columns from the typical serving to the grams,
// as the serving record holds them. Nothing is found when the table or its index cannot be read; the
// save then reports that itself.
bool replaces_another_food(const ServingRecord& serving);
