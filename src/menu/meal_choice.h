// The Menu function's meal choice screen: the six meals with their plan and actual calories.
#pragma once

#include <cstdint>

// The meal to plan (0-5), -1 for ESC, or the MainChoice + 10 the user switched to with a function key.
int16_t meal_choice(int16_t meal);

// Set once its help box has been shown; it stays set for the run.
extern bool meal_choice_help_shown;
