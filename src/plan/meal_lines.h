// The operations on one line of a meal or of the recipe: emptying it, filling it from a food, trimming its name.
#pragma once

#include "fooditems/meal_entry.h"

// Empties measure and typical serving and sets the quantity and every value to 0; the name stays.
void clear_meal_entry(MealEntry* entry);
// Copies `food` into the entry (its quantity included) and trims the name's trailing blanks.
void store_food(MealEntry* entry, const MealEntry& food);

// From the last character back to the second, blanks and NULs become NUL until another character is
// met; the first character always stays, so a text of blanks becomes one blank.
void trim_trailing_blanks(char* text);
