// Menus as values for tests: a line of a food, and a line put into a meal.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fooditems/meal_entry.h"
#include "plan/menu_lines.h"

// A line of `quantity` hundredths of the food `name` measured in `measure`, of no values.
inline MealEntry named_line(const char* name, const char* measure, int16_t quantity) {
    MealEntry entry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    std::snprintf(entry.measure, sizeof entry.measure, "%s", measure);
    entry.quantity = quantity;
    return entry;
}

// Puts `entry` on line `line` of meal `meal`, the meal's last line at least that line.
inline void put_menu_entry(MenuLines& menu, int meal, int line, const MealEntry& entry) {
    menu_line(menu, meal, line) = entry;
    if (menu_last_line(menu, meal) < line) menu.document.meals.last_line[meal] = static_cast<int16_t>(line);
}
