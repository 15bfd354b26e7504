// The allocation table editor: the EU and PFC allocation tables edited cell by cell, saved on leaving.
#pragma once

#include <cstdint>

// -1 when left with ESC, or the MainChoice to start next. The tables are saved on leaving; when that fails,
// the user tries again or leaves them unsaved.
int16_t allocation_table_editor();
// The editor as at program load: its help box not shown yet.
void allocation_editor_reset();
