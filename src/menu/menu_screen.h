// The Menu function: the meal choice screen and the meal screen with its grid of lines.
#pragma once

#include <cstdint>

// -1 when left with ESC, otherwise the MainChoice the main menu is to start next.
int16_t menu_screen();

// The meal to plan (0-5), -1 for ESC, or the MainChoice + 10 the user switched to with a function key.
int16_t meal_choice(int16_t meal);

// Set once each help box has been shown; they stay set for the run.
extern bool meal_choice_help_shown;
extern bool meal_screen_help_shown;

// The help boxes not shown yet, as at program load.
void menu_screen_reset();
