// Copying a meal: the lines of a meal of the menu in memory or of a saved menu, added after another meal's
// own lines.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/entry_blocks.h"
#include "plan/menu_file.h"

// The lines a copy takes: the names and quantities of the source meal's lines that name something.
struct CopiedLines {
    int16_t count;
    char names[line_limit][sizeof(MealEntry::name)];
    int16_t quantities[line_limit];
};

// The lines of meal `meal` (0 to 6) of the menu in memory, or of a menu file's lines.
void copied_lines_of_meal(MenuMeals& menu_meals, int16_t meal, CopiedLines& lines);
void copied_lines_of_file(const MenuFileLines& file, int16_t meal, CopiedLines& lines);

// What a copy did: the lines added, those left out for want of room, and those added whose names the food
// table does not hold (kept with no values).
struct CopyResult {
    int16_t copied;
    int16_t left_out;
    int16_t not_found;
};
// Adds the lines after the last line of `meal` that names something, each looked up again in the food
// table as a loaded line is, as far as the meal's 50 lines go.
CopyResult append_copied_lines(MenuMeals& menu_meals, int16_t meal, const CopiedLines& lines);
