// The meal of the diet the recipe is compared with, and the screen on which it is chosen.
#pragma once

#include <cstdint>

constexpr int16_t compare_none = 6;  // no meal: the plan's whole-day row

// The meal the recipe is compared with, 0 (Breakfast) to 5 (Bedtime), or compare_none.
extern int16_t compare_meal;
// The 9-character label of a meal the recipe may be compared with: the Menu's, "NONE     " for compare_none.
const char* compare_meal_label(int16_t meal);

// Whether the meal-choice help was shown in this run.
extern bool recipe_meal_help_shown;

// How choose_compare_meal ended: a meal (0 to 6), leaving, or compare_switched + a MainChoice.
constexpr int16_t compare_leave = -1;
constexpr int16_t compare_switched = 10;

// The meal choice (with a loaded diet) or the servings prompt (without one); F6 sets the servings.
int16_t choose_compare_meal();

// The meal-choice help not shown yet, and compare_meal NONE, as at program load.
void compare_meal_reset();
