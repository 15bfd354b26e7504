// The ten nutrients of a list of lines (a meal, the recipe) and of the menu's day, from the side file's
// values of each line's food; and one serving of a recipe, as the food the recipe is saved as holds them.
#pragma once

#include <string>

#include "fooditems/food_table.h"
#include "fooditems/side_file.h"
#include "plan/line_list.h"
#include "plan/menu.h"
#include "plan/nutrients.h"
#include "plan/recipe_data.h"

// One line's food values per measure: those of the food its whole name names; all unknown for a line the
// table does not know.
FoodNutrients line_food_nutrients(FoodTable& table, const MealEntry& line);
// The sum over the lines of the list that name something.
NutrientSum list_nutrient_sum(FoodTable& table, const LineList& list);
// The sum over the six meals of the menu.
NutrientSum day_nutrient_sum(FoodTable& table, Menu& menu);
// The side file's values and plain name of one serving: each value the lines' sum per serving, unknown
// when any line lacks it.
SideFood recipe_serving_extras(FoodTable& table, Recipe& recipe, const std::string& plain_name);
