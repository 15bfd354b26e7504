// The line operations of a meal: emptying a line, filling it from the food found, deleting it.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"

// Empties measure and typical serving and sets the quantity and every value to 0; the name stays.
void clear_meal_entry(MealEntry* entry);
// Copies current_item into the entry (its quantity included) and trims the name's trailing blanks.
void store_item_in_entry(MealEntry* entry);

// The same on line `line` of column `column` of entry_blocks.
void clear_entry(int16_t line, int16_t column);
void store_current_item(int16_t line, int16_t column);

// For a line below the column's last line: the lines after it move up one place, the line that was last
// is emptied (name too) and the column's last line goes down by 1. Nothing for any other line.
void delete_line(int16_t line, int16_t column);

// From the last character back to the second, blanks and NULs become NUL until another character is
// met; the first character always stays, so a text of blanks becomes one blank.
void trim_trailing_blanks(char* text);
