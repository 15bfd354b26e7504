// The Recipe function: the meal to compare with, then the recipe's item list beside that meal's plan.
#pragma once

#include <cstdint>

// -1 to go back to the main menu, or the MainChoice to go straight on to.
int16_t recipe_screen();

// The help boxes not shown yet, as at program load.
void recipe_screen_reset();
