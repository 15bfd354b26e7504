// A menu's lines as a value of its own: any saved menu read with its foods' values, or the menu open,
// for the figures of several days at once.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/menu.h"

struct MenuLines {
    char name[9];
    // The menu's lines: columns 0 to 5 the meals and 6 the column that belongs to no meal; lines above a
    // column's last line are empty.
    Menu document;
};

// Line `line` of column `meal`, and the column's last line.
inline const MealEntry& menu_line(const MenuLines& menu, int meal, int line) {
    return menu.document.meals.entries[line][meal];
}
inline MealEntry& menu_line(MenuLines& menu, int meal, int line) { return menu.document.meals.entries[line][meal]; }
inline int16_t menu_last_line(const MenuLines& menu, int meal) { return menu.document.meals.last_line[meal]; }

// Every line empty, every last line 0, the name `name` (up to 8 characters).
void menu_lines_clear(MenuLines& menu, const char* name);
// The lines of a menu's meals as they stand.
void menu_lines_from_meals(const MenuMeals& meals, const char* name, MenuLines& menu);
// Reads NAME.mn of the working directory and looks every line up in the food table, as a loaded menu
// is: 0, with the number of lines naming foods not in the table in `not_found`; -1 when there is no
// such file or it cannot be read (a directory, FIFO or device in its place).
int16_t menu_lines_read(const char* name, MenuLines& menu, int16_t* not_found);
