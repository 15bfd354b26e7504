// Filling the lines of a loaded menu with the food table's current values.
#pragma once

#include <cstdint>

// Finds the food a line names (index_lookup, then find_item): 0 with current_item filled, or -1. An empty
// or blank name names no food.
int16_t look_up_item(const char* name);

// Looks the name of line `line` of `column` up again with `quantity` (items.asc open, or `table_open` false
// when it could not be opened): a food found gives the line the table's spelling and values with the
// quantity, a name not found keeps the name and the quantity with zero values.
void look_up_line(int16_t line, int16_t column, int16_t quantity, bool table_open);

// Looks the name of every line 0 to last_line of every column up again: a food found gives the line
// the table's spelling and values with the line's quantity, a name not found keeps the name and the
// quantity with zero values. items.asc is opened for it (when any line names something), and closed
// again unless it was open before.
void look_up_menu_lines();
