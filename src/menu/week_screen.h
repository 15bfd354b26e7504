// The week at a glance (F7 on the meal choice screen): the menus recorded for the diet in use, each day's
// figures against the plan and the average of the days marked; ENTER opens a day's menu.
#pragma once

#include "plan/day_work.h"

// Until ESC, or ENTER on a day whose menu is then the one open; true when another menu was opened.
bool week_screen(DayWork& work);
