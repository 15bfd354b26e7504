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

// A function key that ended a field: -2 to stay, else the MainChoice the screen ends with; any other
// key sounds the alarm and stays.
int16_t menu_switch_key(int16_t key);

// Messages of the meal screen.
extern const char* const item_not_found_message;
