// The totals of the whole recipe, and the calories of one serving.
#pragma once

#include <cstdint>

#include "plan/recipe_data.h"

// Recomputes the recipe's totals from lines 0 to its last line. Each line adds its quantity times its
// per-measure value, truncated to hundredths; calories are added in hundredths and made whole once.
void compute_recipe_totals(Recipe& recipe);
// The whole calories of one serving: the total calories divided by the servings.
uint32_t calories_per_serving(Recipe& recipe);
