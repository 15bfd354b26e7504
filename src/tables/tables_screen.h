// The Tables function screen: the way to the allocation table, food item table and exchange values editors.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"
#include "plan/exchange_values_file.h"

// back to the main menu, or switch_to the MainChoice to start next.
ScreenEnd tables_screen(DayWork& work);
// The same under the exchange values in force `values` (exchval.txt as read, or refused), which the item
// editor computes under and the exchange values screen changes in place.
ScreenEnd tables_screen(DayWork& work, ExchangeValuesRead& values);

// The editors' help boxes not shown yet, as at program load.
void tables_reset();
