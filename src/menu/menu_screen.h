// The Menu function: the meal choice screen and the meal screen with its grid of lines.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"

// back when left with ESC, otherwise switch_to the MainChoice the main menu is to start next.
ScreenEnd menu_screen();

// From the highlighted `meal`: go_on with the meal to plan (0-5) in `meal`, back for ESC, or switch_to
// the MainChoice the user switched to with a function key.
ScreenEnd meal_choice(int16_t& meal);

// Set once each help box has been shown; they stay set for the run.
extern bool meal_choice_help_shown;
extern bool meal_screen_help_shown;

// The help boxes not shown yet, as at program load.
void menu_screen_reset();

// Messages of the meal screen.
extern const char* const item_not_found_message;
