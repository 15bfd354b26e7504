// Recipe and menu lines added up for their ten nutrients, and one serving of a recipe.
#include "plan/line_nutrients.h"

#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "nutrition/exchange_groups.h"

namespace {

void add_entry(NutrientSum& sum, const MealEntry& entry) {
    if (entry.name[0])
        nutrient_sum_add_line(sum, food_nutrients_of(food_extras_named(food_table, entry.name)), entry.quantity);
}

int16_t held_last(int16_t last) { return last < line_limit ? last : static_cast<int16_t>(line_limit - 1); }

}  // namespace

NutrientSum recipe_nutrient_sum(const Recipe& recipe) {
    NutrientSum sum = nutrient_sum_empty();
    for (int16_t line = 0; line <= held_last(recipe.last_line); ++line) add_entry(sum, recipe.lines[line]);
    return sum;
}

NutrientSum menu_nutrient_sum(const MenuLines& menu) {
    NutrientSum sum = nutrient_sum_empty();
    for (int meal = 0; meal < meals; ++meal)
        for (int16_t line = 0; line <= held_last(menu_last_line(menu, meal)); ++line) add_entry(sum, menu_line(menu, meal, line));
    return sum;
}

SideFood recipe_serving_extras(const Recipe& recipe, const std::string& plain_name) {
    int16_t servings = recipe.servings >= 1 && recipe.servings <= 99 ? recipe.servings : 1;
    FoodNutrients serving = nutrient_sum_per_serving(recipe_nutrient_sum(recipe), servings);
    SideFood food;
    food.plain_name = plain_name;
    for (int i = 0; i < side_value_count; ++i) {
        food.known[i] = serving.known[i];
        food.values[i] = serving.amount[i];
    }
    return food;
}
