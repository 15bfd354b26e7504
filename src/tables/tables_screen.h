// The Tables function screen: the way to the allocation table editor and the food item table editor.
#pragma once

#include <cstdint>

// -1 back to the main menu, or the MainChoice to start next.
int16_t tables_screen();

// The editors' help boxes not shown yet, as at program load.
void tables_reset();
