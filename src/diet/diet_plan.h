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

// Fills both tables from a daily calorie figure and the allocation tables as saved.
void compute_diet_plan(int16_t kcal);
// Every row of pfc_grams from exchange_units, and the reverse by the day's shares of the EU allocation.
void convert_eu_to_pfc();
void convert_pfc_to_eu();

// The 8-character text of a cell of the shown table (blank for 0), right-justified, into `text` (9 bytes).
void plan_cell_text(int16_t row, int16_t column, char* text);
// Stores a typed cell text into the shown table.
void store_plan_cell(int16_t row, int16_t column, const char* text);
// The plan's daily calories from the Total row of the shown table.
int32_t plan_total_calories();
// After a cell of `column` was stored: remakes its Total, the plan's calories as Your Input, and shows them.
void recompute_plan_column(int16_t column);
