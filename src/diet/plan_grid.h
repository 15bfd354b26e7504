// The Diet screen's plan grid: the loop that edits the plan cell by cell.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "nutrition/pfc_display.h"

// How the grid ended: on to a basis field (Age or Calories), or, when `basis_field` is -1, leaving the
// screen as `end` says (back to the main menu, or switch_to the MainChoice to go to).
struct PlanGridEnd {
    int16_t basis_field;
    ScreenEnd end;
};

// Edits the plan, in the form display_form holds (F5 and F6 switch it), from its first cell when `first` is set, else from its last.
PlanGridEnd plan_grid_editor(bool first, DisplayForm& display_form);

// After a cell of `column` changed: remakes its Total and Your Input from the plan, and shows them.
void recompute_plan_column(DisplayForm form, int16_t column);
