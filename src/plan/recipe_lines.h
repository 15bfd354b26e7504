// The operations on the lines of the recipe.
#pragma once

#include <cstdint>

// Empties the values of line `line` (measure, serving, quantity and every number) but keeps its name.
void clear_recipe_line(int16_t line);
// Removes a line below the recipe's last line, moving the lines under it up; the vacated last line is
// cleared with an empty name and the recipe is one line shorter. The last line is never removed.
void delete_recipe_line(int16_t line);
// Copies current_item into line `line`, its quantity included, and trims the name's trailing blanks.
void set_recipe_line_item(int16_t line);
