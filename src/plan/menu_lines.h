// A menu's lines as a value of its own: any saved menu read with its foods' values, or the menu open,
// for the figures of several days at once.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/entry_blocks.h"

struct MenuLines {
    char name[9];
    // lines[column][line], columns 0 to 5 the meals and 6 the column that belongs to no meal; lines
    // above a column's last line are empty.
    MealEntry lines[entry_columns][entry_lines];
    int16_t last_line[entry_columns];
};

// Every line empty, every last line 0, the name `name` (up to 8 characters).
void menu_lines_clear(MenuLines& menu, const char* name);
// The lines of a menu's blocks as they stand.
void menu_lines_from_meals(const MenuMeals& meals, const char* name, MenuLines& menu);
// Reads NAME.mn of the working directory and looks every line up in the food table, as a loaded menu
// is: 0, with the number of lines naming foods not in the table in `not_found`; -1 when there is no
// such file or it cannot be read (a directory, FIFO or device in its place).
int16_t menu_lines_read(const char* name, MenuLines& menu, int16_t* not_found);
