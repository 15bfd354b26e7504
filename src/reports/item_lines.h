// The item lines shared by the menu and recipe reports: their heading and one line of a meal or recipe.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"

// An empty line: no name, or a name of blanks only.
bool entry_is_empty(const MealEntry& entry);

// "\n", then the column heading and its rule.
int16_t print_item_heading();
// Name in 24, quantity in 11, two blanks, measure in 11, calories per one measure in 9.
int16_t print_item_line(const MealEntry& entry);
