// The Diet function screen.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"

// back when left with ESC, otherwise switch_to the MainChoice the main menu is to start next.
ScreenEnd diet_screen(DayWork& work);
