// Adding up a meal's lines, the day row, and the calories a meal's plan gives.
#include "plan/menu_totals.h"

#include <cstdint>
#include <cstring>

#include "nutrition/exchange_groups.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/line_list.h"

// Turns a menu's lines into totals for each meal and the day, and a diet plan's row into calories.
// Computing one meal rewrites its row and then adds the day row up again from all six, so the day
// is current only when the other rows are; day_actual_calories sees to that by computing every
// meal. Sums run in 64 bits and are narrowed by the held functions when stored.
void compute_meal_totals(MenuMeals& menu_meals, MealTotals& meal_totals, int16_t meal) {
    if (meal < 0 || meal >= meals) return;
    LineSums sums;
    clear_line_sums(sums);
    add_list_to_sums(meal_line_list(menu_meals, meal), sums);
    for (int group = 0; group < exchange_groups; ++group)
        meal_totals.exchange_units[meal][group] = held_u16(sums.exchange_units[group]);
    for (int part = 0; part < 3; ++part) meal_totals.pfc_grams[meal][part] = held_i32(sums.pfc_grams[part]);
    // The sum is in hundredths of a calorie and the fraction is dropped: 45,678 gives 456.
    meal_totals.calories = held_i32(sums.calories / 100);

    for (int group = 0; group < exchange_groups; ++group) {
        uint64_t day = 0;
        for (int row = 0; row < meals; ++row) day += meal_totals.exchange_units[row][group];
        meal_totals.exchange_units[total_day_row][group] = held_u16(day);
    }
    for (int part = 0; part < 3; ++part) {
        int64_t day = 0;
        for (int row = 0; row < meals; ++row) day += meal_totals.pfc_grams[row][part];
        meal_totals.pfc_grams[total_day_row][part] = held_i32(day);
    }
}

int32_t day_actual_calories(MenuMeals& menu_meals, MealTotals& meal_totals) {
    int64_t day = 0;
    for (int16_t meal = 0; meal < meals; ++meal) {
        compute_meal_totals(menu_meals, meal_totals, meal);
        // Adds calories already cut to whole ones, so two meals of 100.60 give 200, not 201.
        day += meal_totals.calories;
    }
    return held_i32(day);
}

int32_t meal_plan_calories(MealTotals& meal_totals, const DietPlan& diet_plan, DisplayForm form, int16_t meal,
                           const ExchangeValues& values) {
    // The day's row is accepted here, unlike in compute_meal_totals; a row outside the table also
    // resets the stored figure to 0.
    if (meal < 0 || meal >= plan_rows) return meal_totals.plan_calories = 0;
    int64_t hundredths = 0;
    if (form == DisplayForm::pfc_grams) {
        for (int part = 0; part < 3; ++part)
            hundredths += static_cast<int64_t>(diet_plan.pfc_grams[meal][part]) * calories_per_gram[part];
    } else {
        hundredths = exchange_units_calories(diet_plan.exchange_units[meal], values);
    }
    // Divided once, after the parts are added, so their fractions count together.
    return meal_totals.plan_calories = held_i32(hundredths / 100);
}
