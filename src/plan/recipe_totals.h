// The totals of the whole recipe, and the calories of one serving.
#pragma once

#include <cstdint>

// Recomputes recipe.totals from lines 0 to recipe.last_line. Each line adds its quantity times its
// per-measure value, truncated to hundredths; calories are added in hundredths and made whole once.
void compute_recipe_totals();
// The whole calories of one serving: the total calories divided by the servings.
uint32_t calories_per_serving();
