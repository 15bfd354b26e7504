// The Recipe function: the meal to compare with, then the recipe's item list beside that meal's plan.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"

// back to the main menu, or switch_to the MainChoice to go straight on to.
ScreenEnd recipe_screen(DayWork& work);
