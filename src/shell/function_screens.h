// The function screens that the main menu dispatches to, by MainChoice.
#pragma once

#include <cstdint>

#include "choices/main_choice.h"
#include "choices/screen_end.h"
#include "plan/day_work.h"

// A function screen works on the day's work and ends back (to the main menu) or switch_to the next
// MainChoice.
using FunctionScreen = ScreenEnd (*)(DayWork& work);

// The screen of a MainChoice; null where a choice has no function (4 to 7) or its screen is not built yet.
FunctionScreen function_screen(MainChoice choice);
