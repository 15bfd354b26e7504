// The furniture of the Menu and Recipe screens: the upper frame of a meal in both units, the line grid,
// value cells.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "screen/help_box.h"
#include "screen/video.h"

// `text` across the row in the body attribute, up to column `last`.
void body_text(const char* text, int16_t row, int16_t column, int16_t last = screen_last_column);

// Value cells: 8 columns wide, right-justified, 9 apart from `first_column`; exchange units by
// format_short, PFC grams by format_number, a zero blank.
constexpr int16_t value_cell_width = 8;
constexpr int16_t value_cell_step = 9;
void show_exchange_cells(int16_t row, int16_t first_column, const uint16_t* units);
void show_pfc_cells(int16_t row, int16_t first_column, const int32_t* grams);
// The six exchange units or the three PFC values of `entry`, as `form` shows them.
void show_entry_values(DisplayForm form, int16_t row, int16_t first_column, const MealEntry& entry);

// Whole calories as a decimal number from `column`, over cells blanked to `last` and not beyond it.
void show_calories(int32_t calories, int16_t row, int16_t column, int16_t last);

// The meal screen's rows 2-11 in the units of `form`: the frame, the F5 label, "Menu:" and the Menu
// document's name, the meal's label and its plan values on row 5.
constexpr int16_t meal_value_column = 25;
constexpr int16_t meal_plan_row = 5;
constexpr int16_t meal_actual_row = 6;
constexpr int16_t meal_detail_row = 8;
constexpr int16_t meal_calories_row = 10;
void show_meal_frame(const DietPlan& diet_plan, DisplayForm form, int16_t meal);

// The line grid: its frame (rows 12-22) and its seven rows from row 15.
constexpr int16_t grid_first_row = 15;
constexpr int16_t grid_rows = 7;
constexpr int16_t grid_name_column = 4;
constexpr int16_t grid_name_width = 19;
constexpr int16_t grid_quantity_column = 25;
constexpr int16_t grid_quantity_width = 9;
void show_grid_frame();
// Grid row `row` (0-6) showing `entry`.
void show_grid_line(int16_t row, const MealEntry& entry);

// The grid with each line's own values in its right-hand columns (SHIFT F5): the frame's rows 12-14 and 22
// for `form`, and grid row `row` (0-6) showing what `entry`'s quantity holds: its six exchange units, or its
// weight and its protein, fat and carbohydrate, and its calories.
void show_grid_values_frame(DisplayForm form);
void show_grid_line_values(int16_t row, const MealEntry& entry, DisplayForm form);

// The item list help box (rows 12-22, column 13), unless `shown` says it was shown in this run.
void show_item_list_help_once(bool& shown);
