// The allocation table editor: the EU and PFC allocation tables edited cell by cell, saved on leaving.
#pragma once

#include "choices/screen_end.h"
#include "plan/allocation_files.h"

// back when left with ESC, or switch_to the MainChoice to start next. The tables are saved on leaving;
// when that fails, the user tries again or leaves them unsaved. The help box shows
// while help_shown is false, which it then sets.
ScreenEnd allocation_table_editor(Allocation& allocation, bool& help_shown);
