// Print: the document last opened for work printed as the report of its kind on LPT1 or LPT2.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"

// Prints the document last opened for work; ends switch_to it, so that the main menu starts that
// document's function again (back when no document was opened yet).
ScreenEnd print_document(DayWork& work);
