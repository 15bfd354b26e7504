// The day's nutrients (F8 on the meal choice screen): the ten values of the menu's six meals against the
// targets of the diet's basis, with the share of each target and the marks.
#pragma once

#include "plan/day_work.h"

// Shows the screen over the body (rows 2-23) until a key; the caller draws its own screen again.
void show_day_nutrients(DayWork& work);
