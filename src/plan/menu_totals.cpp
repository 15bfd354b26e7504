// Adding up a meal's lines, the day row, and the calories a meal's plan gives.
#include "plan/menu_totals.h"

#include <cstdint>
#include <cstring>

#include "nutrition/exchange_groups.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/line_list.h"

uint16_t actual_exchange_units[total_rows][6];
int32_t actual_pfc_grams[total_rows][3];
int32_t actual_calories = 0;
int32_t plan_calories = 0;

void compute_meal_totals(int16_t meal) {
    if (meal < 0 || meal >= meals) return;
    LineSums sums;
    clear_line_sums(sums);
    add_list_to_sums(meal_line_list(meal), sums);
    for (int group = 0; group < exchange_groups; ++group)
        actual_exchange_units[meal][group] = held_u16(sums.exchange_units[group]);
    for (int part = 0; part < 3; ++part) actual_pfc_grams[meal][part] = held_i32(sums.pfc_grams[part]);
    actual_calories = held_i32(sums.calories / 100);

    for (int group = 0; group < exchange_groups; ++group) {
        uint64_t day = 0;
        for (int row = 0; row < meals; ++row) day += actual_exchange_units[row][group];
        actual_exchange_units[total_day_row][group] = held_u16(day);
    }
    for (int part = 0; part < 3; ++part) {
        int64_t day = 0;
        for (int row = 0; row < meals; ++row) day += actual_pfc_grams[row][part];
        actual_pfc_grams[total_day_row][part] = held_i32(day);
    }
}

int32_t day_actual_calories() {
    int64_t day = 0;
    for (int16_t meal = 0; meal < meals; ++meal) {
        compute_meal_totals(meal);
        day += actual_calories;
    }
    return held_i32(day);
}

int32_t meal_plan_calories(int16_t meal) {
    if (meal < 0 || meal >= plan_rows) return plan_calories = 0;
    int64_t hundredths = 0;
    if (pfc_display) {
        for (int part = 0; part < 3; ++part)
            hundredths += static_cast<int64_t>(diet_plan.pfc_grams[meal][part]) * calories_per_gram[part];
    } else {
        for (int group = 0; group < exchange_groups; ++group)
            hundredths += static_cast<int64_t>(diet_plan.exchange_units[meal][group]) * calories_per_exchange[group];
    }
    return plan_calories = held_i32(hundredths / 100);
}

void clear_menu_totals() {
    std::memset(actual_exchange_units, 0, sizeof actual_exchange_units);
    std::memset(actual_pfc_grams, 0, sizeof actual_pfc_grams);
    actual_calories = 0;
    plan_calories = 0;
}
