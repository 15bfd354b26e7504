// The menu's actual totals, meal by meal and for the day, and the planned calories of a meal.
#pragma once

#include <cstdint>

constexpr int total_rows = 7;  // the six meals and the day
constexpr int total_day_row = 6;

// Hundredths of an exchange unit, of a gram; a sum past what its field holds is held at the largest value.
extern uint16_t actual_exchange_units[total_rows][6];
extern int32_t actual_pfc_grams[total_rows][3];
// Whole calories of the meal last computed.
extern int32_t actual_calories;
// Whole calories planned for the meal last shown.
extern int32_t plan_calories;

// Recomputes the meal's row of both tables and actual_calories from its lines 0 to last_line, then the
// day row from the six meal rows as they stand.
void compute_meal_totals(int16_t meal);
// compute_meal_totals of all six meals; the sum of their calories.
int32_t day_actual_calories();
// The planned calories of row `meal` (6: the day) of the shown table of the diet plan, into plan_calories.
int32_t meal_plan_calories(int16_t meal);

// Every total 0, as at program load and for a new menu.
void clear_menu_totals();
