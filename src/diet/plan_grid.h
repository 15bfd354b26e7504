// The Diet screen's plan grid: the loop that edits the plan cell by cell.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "diet/basis_form.h"
#include "plan/day_work.h"
#include "nutrition/pfc_display.h"

// How the grid ended: on to a basis field (Age or Calories), or, when `basis_field` is -1, leaving the
// screen as `end` says (back to the main menu, or switch_to the MainChoice to go to).
struct PlanGridEnd {
    int16_t basis_field;
    ScreenEnd end;
};

// Edits the work's plan, in the form work.display_form holds (F5 and F6 switch it; Your Input shown in
// `basis` as it changes), from its first cell when `first` is set, else from its last.
PlanGridEnd plan_grid_editor(BasisForm& basis, bool first, DayWork& work);

// After a cell of `column` changed: remakes its Total and Your Input from the plan under the values in
// force, and shows them; a Your Input out of range is reported as a typed one is, unless it was below the
// range before too (a plan typed in from nothing).
void recompute_plan_column(BasisForm& basis, DayWork& work, DisplayForm form, int16_t column);
