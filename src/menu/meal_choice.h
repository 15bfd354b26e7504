// The Menu function's meal choice screen: the six meals with their plan and actual calories.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "nutrition/pfc_display.h"
#include "plan/day_work.h"

// The meals of the work's menu from the highlighted `meal`: go_on with the meal to plan (0-5) in `meal`, back for ESC, or switch_to
// the MainChoice the user switched to with a function key. F5 switches `display_form`.
ScreenEnd meal_choice(int16_t& meal, DayWork& work, DisplayForm& display_form);
