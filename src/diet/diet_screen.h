// The Diet function screen.
#pragma once

#include <cstdint>

// -1 when left with ESC, otherwise the MainChoice the main menu is to start next.
int16_t diet_screen();

// Screen places of the plan grid: meal rows, the Total row, cell columns of each form.
constexpr int16_t plan_first_row = 14;
constexpr int16_t plan_total_screen_row = 21;
constexpr int16_t plan_cell_width = 8;
extern const int16_t plan_eu_columns[6];
extern const int16_t plan_pfc_columns[3];

// The screen row and column of a plan cell in the shown form.
int16_t plan_cell_row(int16_t row);
int16_t plan_cell_column(int16_t column);

// The grid part of the screen; `start` above 0 enters at the first cell, else at the last. Returns the
// basis field to go on with (Age or Calories), or -1 when the screen is to end with diet_screen_result.
int16_t plan_grid_editor(int16_t start);
extern int16_t diet_screen_result;
// Set once the help box has been shown; it stays set for the run.
extern bool diet_help_shown;

void show_basis();
void show_plan_frame();
void show_plan();
void show_plan_cell(int16_t row, int16_t column);

// Shared by the basis and the grid loops.
void mark_diet_changed();
// F7: the plan from Your Input when above 0, else from the suggestion; shown; the diet marked changed.
void diet_compute_plan();
// F5, and F6 (`convert`) after its conversion: the other form of the plan, drawn.
void diet_toggle_display(bool convert);
// A function key's switch: -2 to stay, else the choice the screen ends with; diet_key_unbound for a key
// that is no function key.
constexpr int16_t diet_key_unbound = -3;
int16_t diet_switch_key(int16_t key);
