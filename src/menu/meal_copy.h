// Copying a meal: the lines of another meal of this menu, or of a meal of a saved menu, added after a
// meal's own lines.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/entry_blocks.h"

// The lines a copy takes: the names and quantities of the source meal's lines that name something.
struct CopiedLines {
    int16_t count;
    char names[entry_lines][sizeof(MealEntry::name)];
    int16_t quantities[entry_lines];
};

// Adds the lines after the last line of `meal` that names something, each looked up again in the food
// table as a loaded line is, as far as the meal's 50 lines go. The number of lines left out.
int16_t append_copied_lines(int16_t meal, const CopiedLines& lines);

// F6 on the meal choice screen: the box that asks for the source and copies it into `meal`. True when
// lines were copied: the menu is then changed and the meal's totals computed; ESC copies nothing.
bool copy_into_meal(int16_t meal);
