// The dispatch from a main menu choice to its function screen.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"

// Calls the function screen of `choice`; returns how it ended: back, or switch_to the next MainChoice.
ScreenEnd dispatch(int16_t choice);
