// What the recipe screen shows above its item list: its upper frame for a meal and the totals beside the plan.
#pragma once

#include <cstdint>

#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/recipe_data.h"

// Rows 2 to 11 in the units of `form`: the Menu screen's frame of `meal` (its plan on the Plan row), with
// the recipe's name, the meal's label, "Recipe" on the row of the totals and the recipe's calories line.
void draw_recipe_screen(const DietPlan& plan, DisplayForm form, int16_t meal);
// The totals on the Recipe row and the calories line: whole recipe, one serving, servings.
void show_recipe_totals(Recipe& recipe, DisplayForm form);
