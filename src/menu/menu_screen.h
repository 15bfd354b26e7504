// The Menu function: the meal choice screen and the meal screen with its grid of lines.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "plan/day_work.h"

// back when left with ESC, otherwise switch_to the MainChoice the main menu is to start next.
ScreenEnd menu_screen(DayWork& work);

