// What the recipe screen shows: its upper frame for a meal, the totals beside the plan, the current
// line's detail and the item list rows.
#pragma once

#include <cstdint>

#include "nutrition/pfc_display.h"

// Rows 2 to 11 in the units of `form`: the Menu screen's frame of `meal` (its plan on the Plan row), with the recipe's name,
// the meal's label, "Recipe" on the row of the totals and the recipe's calories line.
void draw_recipe_screen(DisplayForm form, int16_t meal);
// The totals on the Recipe row and the calories line: whole recipe, one serving, servings.
void show_recipe_totals(DisplayForm form);
// Row 8: the name and per-measure values of line `line`.
void show_recipe_detail(DisplayForm form, int16_t line);
// The seven list rows, lines `top` to `top` + 6.
void show_recipe_rows(int16_t top);
