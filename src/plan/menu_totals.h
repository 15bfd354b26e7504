// The menu's actual totals, meal by meal and for the day, and the planned calories of a meal.
#pragma once

#include <cstdint>

#include "nutrition/exchange_values.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/entry_blocks.h"

constexpr int total_rows = 7;  // the six meals and the day
constexpr int total_day_row = 6;

// The menu's actual totals, meal by meal (rows 0 to 5) and for the day (row 6).
struct MealTotals {
    // Hundredths of an exchange unit, of a gram; a sum past what its field holds is held at the largest value.
    uint16_t exchange_units[total_rows][6];
    int32_t pfc_grams[total_rows][3];
    // Whole calories of the meal last computed.
    int32_t calories;
    // Whole calories planned for the meal last shown.
    int32_t plan_calories;
};

// Recomputes the meal's row of both tables and meal_totals.calories from its lines 0 to the last, then the
// day row from the six meal rows as they stand.
void compute_meal_totals(MenuMeals& menu_meals, MealTotals& meal_totals, int16_t meal);
// compute_meal_totals of all six meals; the sum of their calories.
int32_t day_actual_calories(MenuMeals& menu_meals, MealTotals& meal_totals);
// The planned calories of row `meal` (6: the day) of the diet plan's table of `form`, exchange units
// counted under `values` (the values in force), into meal_totals.plan_calories.
int32_t meal_plan_calories(MealTotals& meal_totals, const DietPlan& diet_plan, DisplayForm form, int16_t meal,
                           const ExchangeValues& values);
