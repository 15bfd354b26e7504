// The recipe's item list: the line editor over the recipe's lines.
#pragma once

#include <cstdint>

#include "lines/line_editor.h"

// How the item list ended: back to the meal choice, or a MainChoice confirmed by its document menu.
constexpr int16_t item_list_back = line_editor_back;

// Whether the item-list help was shown in this run.
extern bool recipe_item_help_shown;

// Runs the item list for compare_meal from its first line; item_list_back or a MainChoice.
int16_t item_list();

// The item-list help not shown yet, as at program load.
void item_list_reset();
