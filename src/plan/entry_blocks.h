// The lines of a menu: 50 lines by 7 columns of MealEntry, and each column's last line.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/line_limit.h"

constexpr int entry_columns = 7;

// The menu's meals: a column of lines for each of the six meals and a seventh.
struct MenuMeals {
    // entries[line][column]
    MealEntry entries[line_limit][entry_columns];
    // The highest line in use of each column, 0 to 49.
    int16_t last_line[entry_columns];
};

