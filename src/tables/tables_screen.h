// The Tables function screen: the way to the allocation table editor and the food item table editor.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"

// back to the main menu, or switch_to the MainChoice to start next.
ScreenEnd tables_screen(DayWork& work);

// The editors' help boxes not shown yet, as at program load.
void tables_reset();
