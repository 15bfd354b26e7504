// The ten nutrients of a recipe's or a menu's lines, each food's values looked up by its name in the food
// table's side file; and one serving of a recipe, as the food the recipe is saved as holds them.
#pragma once

#include <string>

#include "fooditems/side_file.h"
#include "plan/menu_lines.h"
#include "plan/nutrients.h"
#include "plan/recipe_data.h"

// The sum of the recipe's lines.
NutrientSum recipe_nutrient_sum(const Recipe& recipe);
// The sum of the lines of the menu's six meals (the column that belongs to no meal counts nothing).
NutrientSum menu_nutrient_sum(const MenuLines& menu);
// The side file's values and plain name of one serving: each value the lines' sum per serving, unknown
// when any line lacks it.
SideFood recipe_serving_extras(const Recipe& recipe, const std::string& plain_name);
