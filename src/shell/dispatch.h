// The dispatch from a main menu choice to its function screen.
#pragma once

#include <cstdint>

// Calls the function screen of `choice`; returns its result (-1 or the next MainChoice).
int16_t dispatch(int16_t choice);
