// The recipe's item list: the line editor over the recipe's lines.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"

// Runs the item list of the work's recipe, beside the meal it is compared with, from its first line; ends
// back to the meal choice, or switch_to a MainChoice confirmed by its document menu.
ScreenEnd item_list(DayWork& work);

