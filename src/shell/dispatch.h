// The dispatch from a main menu choice to its function screen.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "plan/day_work.h"

// Calls the function screen of `choice` on the day's work; returns how it ended: back, or switch_to the next MainChoice.
ScreenEnd dispatch(DayWork& work, MainChoice choice);
