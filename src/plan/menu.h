// The Menu document: the lines of its meals and what they add up to.
#pragma once

#include "plan/entry_blocks.h"
#include "plan/menu_totals.h"

struct Menu {
    MenuMeals meals;
    MealTotals totals;
    int16_t quantities_held = 0;  // the quantities below 0 the last load held at 0, for its message
};

// The totals of the menu's own lines.
inline void compute_meal_totals(Menu& menu, int16_t meal) { compute_meal_totals(menu.meals, menu.totals, meal); }
inline int32_t day_actual_calories(Menu& menu) { return day_actual_calories(menu.meals, menu.totals); }
