// korvale taking the food table for a change: no other program changing it meanwhile, and only a table
// of whole records changed.
#pragma once

#include <cstdint>

// Takes the table's lock, then checks that items.asc is whole 102-byte records ending CR LF: 0, with the
// lock held until end_table_change; or -1, the reason on the message line and no lock held (a missing
// items.asc is "Can't open item file...").
int16_t begin_table_change();
void end_table_change();
