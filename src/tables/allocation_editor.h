// The allocation table editor: the EU and PFC allocation tables edited cell by cell, saved on leaving.
#pragma once

#include <cstdint>

// -1 when left with ESC, or the MainChoice to start next.
int16_t allocation_table_editor();
// The editor as at program load: its help box not shown yet.
void allocation_editor_reset();
