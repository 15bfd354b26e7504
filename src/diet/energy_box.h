// The energy-needs box of the Diet screen (F8): the basis's figures from the program's rule and the
// published equations, one of which may be taken into Your Input.
#pragma once

#include "diet/basis_form.h"
#include "plan/day_work.h"

// Opens the box over the screen for the work's basis: the arrow keys choose a figure, ENTER puts it in
// Your Input (shown in `form`, the diet marked changed), ESC leaves everything as it was. What was under
// the box, and the message line, are put back either way.
void energy_needs_box(BasisForm& form, DayWork& work);
