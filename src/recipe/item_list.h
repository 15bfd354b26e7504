// The recipe's item list: the line editor over the recipe's lines.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"

// Whether the item-list help was shown in this run.
extern bool recipe_item_help_shown;

// Runs the item list of the work's recipe for compare_meal from its first line; ends back to the meal choice, or switch_to a
// MainChoice confirmed by its document menu.
ScreenEnd item_list(DayWork& work);

// The item-list help not shown yet, as at program load.
void item_list_reset();
