// The diet plan: exchange units and PFC grams per meal and for the day.
#pragma once

#include <cstdint>

#include "nutrition/pfc_display.h"
#include "plan/allocation_tables.h"

constexpr int plan_rows = 7;  // six meals and the day's Total
constexpr int plan_total_row = 6;

struct DietPlan {
    uint16_t exchange_units[plan_rows][6];  // hundredths of an exchange unit
    int32_t pfc_grams[plan_rows][3];        // hundredths of a gram: protein, fat, carbohydrate
};

// DietPlan{} has every element of both tables 0.

// The plan is computed and converted under the values in force by diet_plan_values.h.

// Cells of the table of `form`. The value of a cell in hundredths.
int32_t plan_cell_value(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column);
// The cell's value as it is typed over: its text with one decimal, empty for 0, at most 8 characters,
// into `text` (9 bytes).
void plan_cell_edit_text(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column, char* text);
// The same text as the cell shows it: right-justified in 8 characters, blank for 0.
void plan_cell_text(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column, char* text);
// Stores a typed cell text into the table of `form`; true when the figure was beyond what the cell takes
// (655.35 exchange units, 999999.9 grams) and is held at that largest value.
bool store_plan_cell(DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column, const char* text);
// Makes the Total of `column` of the table of `form` the sum of its six meals.
void total_plan_column(DietPlan& diet_plan, DisplayForm form, int16_t column);
