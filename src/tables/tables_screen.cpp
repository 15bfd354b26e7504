// The Tables function screen: a small menu leading to the allocation and food item table editors.
#include "tables/tables_screen.h"

int16_t tables_screen() { return -1; }
