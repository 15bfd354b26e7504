// The exchange values screen of the Tables function: the six groups' values in force, the shipped
// editions, and a value typed; putting new values in force recomputes the food table's exchange units.
#pragma once

#include "choices/screen_end.h"
#include "plan/exchange_values_file.h"

// Shows `in_force` (as read from exchval.txt) for editing. F5 and F6 take an edition, a cell is typed over;
// F7 puts what the screen holds in force: every food's units recomputed under it and exchval.txt written,
// in one change of the table; `in_force` then holds the new values. ESC leaves with nothing changed.
// back to the Tables screen, or switch_to the MainChoice to start next.
ScreenEnd exchange_values_editor(ExchangeValuesRead& in_force);
