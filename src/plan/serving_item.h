// The food line of one serving of the recipe, as it goes into items.asc.
#pragma once

// Fills recipe.serving_item from the recipe's totals and lines: `name` in the name field, "1" Serving,
// and each value of the whole recipe divided by the servings. A value too long for its 4-character field
// is written as its whole number, or as 9999 when even that is too long; false when any value was.
bool build_serving_item(const char* name);
