// The diet plan on the Diet screen: its frame and cells in the shown form, and the actions of F5, F6 and F7
// that the basis and the grid share.
#pragma once

#include <cstdint>

#include "nutrition/pfc_display.h"
#include "plan/allocation_files.h"
#include "plan/day_work.h"
#include "plan/diet.h"

// Screen places of the plan grid: meal rows, the Total row, cell columns of each form.
constexpr int16_t plan_first_row = 14;
constexpr int16_t plan_total_screen_row = 21;
constexpr int16_t plan_cell_width = 8;
extern const int16_t plan_eu_columns[6];
extern const int16_t plan_pfc_columns[3];

// The screen row and column of a plan cell in `form`.
int16_t plan_cell_row(int16_t row);
int16_t plan_cell_column(DisplayForm form, int16_t column);

// A line of a Diet screen frame (UTF-8 in the source) from column 3, blanks after it to the last column.
void show_diet_frame_line(const char* utf8, int16_t row);

// The plan's frame and cells in `form`.
void show_plan_frame(DisplayForm form);
void show_plan(const DietPlan& diet_plan, DisplayForm form);
void show_plan_cell(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column);

void mark_diet_changed();
// F7: the work's plan from Your Input when above 0, else from the suggestion, with the allocation tables
// as saved and the values in force; shown; the diet marked changed. A figure of 0 or less computes
// nothing and is reported; one out of range is planned from only when the user answers Y; refused
// values compute nothing and the message says why.
void diet_compute_plan(DayWork& work, DisplayForm form);
// F5, and F6 (`convert`) after its conversion under the values in force (the diet marked changed): the
// form other than `form`, the plan drawn in it. F6 under refused values converts nothing, says why and
// returns `form`.
DisplayForm diet_toggle_display(DayWork& work, DisplayForm form, bool convert);
