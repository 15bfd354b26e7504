// The Menu function: the meal choice screen and the meal screen with its grid of lines.
#pragma once

#include <cstdint>

// -1 when left with ESC, otherwise the MainChoice the main menu is to start next.
int16_t menu_screen();

// The help boxes not shown yet, as at program load.
void menu_screen_reset();
