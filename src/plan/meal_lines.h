// The operations on one line of a meal or of the recipe: emptying it, filling it from a food, trimming its name.
#pragma once

#include "fooditems/meal_entry.h"

// Empties measure and typical serving and sets the quantity and every value to 0; the name stays.
void clear_meal_entry(MealEntry* entry);
// Copies `food` into the entry (its quantity included) and trims the name's trailing blanks.
void store_food(MealEntry* entry, const MealEntry& food);
// Whether the line holds `food` already: the same name and measure, trailing blanks aside and letters
// a-z taken as A-Z.
bool holds_food(const MealEntry& entry, const MealEntry& food);
// Whether the line holds a food at all: an empty line, or one whose name the table did not know, has
// no measure and no values.
bool line_has_food(const MealEntry& entry);

// From the last character back to the second, blanks and NULs become NUL until another character is
// met; the first character always stays, so a text of blanks becomes one blank.
void trim_trailing_blanks(char* text);
