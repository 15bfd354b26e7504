// The meal of the diet the recipe is compared with, and the screen on which it is chosen.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "plan/recipe_data.h"

// The 9-character label of a meal the recipe may be compared with: the Menu's, "NONE     " for compare_none.
const char* compare_meal_label(int16_t meal);


// The meal choice (with a loaded diet) or the servings prompt (without one); F6 sets the servings. Ends
// go_on with the meal chosen in `meal`, back for ESC, or switch_to a MainChoice. The help box is
// shown the first time, when `help_shown` is not set yet.
ScreenEnd choose_compare_meal(Recipe& recipe, int16_t& meal, bool& help_shown);
