// The diet plan: exchange units and PFC grams per meal and for the day, and the EU/PFC display switch.
#pragma once

#include <cstdint>

constexpr int plan_rows = 7;  // six meals and the day's Total
constexpr int plan_total_row = 6;

struct DietPlan {
    uint16_t exchange_units[plan_rows][6];  // hundredths of an exchange unit
    int32_t pfc_grams[plan_rows][3];        // hundredths of a gram: protein, fat, carbohydrate
};

extern DietPlan diet_plan;

// 0 while values are shown and edited as exchange units, 1 while as PFC grams.
extern int16_t pfc_display;

// Sets every element of both tables to 0.
void clear_diet_plan();
