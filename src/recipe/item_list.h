// The recipe's item list: the line editor over the recipe's lines.
#pragma once

#include "choices/screen_end.h"
#include "nutrition/pfc_display.h"
#include "plan/recipe_data.h"

// Whether the item-list help was shown in this run.
extern bool recipe_item_help_shown;

// Runs the item list for compare_meal from its first line; ends back to the meal choice, or switch_to a
// MainChoice confirmed by its document menu.
ScreenEnd item_list(Recipe& recipe, DisplayForm& display_form);

// The item-list help not shown yet, as at program load.
void item_list_reset();
