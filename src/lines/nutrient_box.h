// The nutrients box (SHIFT F6 on the meal screen and the recipe's item list): the ten values of the lines
// (a meal's, or one serving of the recipe's) beside those of the line under the cursor.
#pragma once

#include <cstdint>

#include "plan/line_list.h"

// Whose values the box shows: the screen's title of the lines ("Lunch", "Recipe BATTER") and the servings
// they make, 0 for a meal (its values as a whole).
struct NutrientScope {
    char title[24];
    int16_t servings;
};

// Shows the box over the screen until a key, then puts back what it covered.
void show_nutrient_box(const LineList& lines, int16_t current, const NutrientScope& scope);
