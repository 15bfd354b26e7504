// Adding up the side file's values over lines.
#include "plan/line_nutrients.h"

#include "fooditems/food_extras.h"
#include "nutrition/exchange_groups.h"
#include "plan/meal_lines.h"

namespace {

// Each line's food values are added with the line's quantity into one sum, and list sums are then
// combined into a day or reduced to one serving. Blank lines are passed over, but a line with an
// unknown name is still added, as unknown values. Every sum starts from nutrient_sum_empty.
bool names_something(const MealEntry& line) { return line.name[0] != '\0' && line.name[0] != ' '; }

}  // namespace

FoodNutrients line_food_nutrients(FoodTable& table, const MealEntry& line) {
    if (!line_has_food(line)) return food_nutrients_unknown();
    return food_nutrients_of(food_extras_named(table, line.name));
}

NutrientSum list_nutrient_sum(FoodTable& table, const LineList& list) {
    NutrientSum sum = nutrient_sum_empty();
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        const MealEntry& entry = *list.lines[line];
        if (names_something(entry)) nutrient_sum_add_line(sum, line_food_nutrients(table, entry), entry.quantity);
    }
    return sum;
}

NutrientSum day_nutrient_sum(FoodTable& table, Menu& menu) {
    NutrientSum day = nutrient_sum_empty();
    for (int16_t meal = 0; meal < meals; ++meal)
        nutrient_sum_add(day, list_nutrient_sum(table, meal_line_list(menu.meals, meal)));
    return day;
}

SideFood recipe_serving_extras(FoodTable& table, Recipe& recipe, const std::string& plain_name) {
    // A count outside 1 to 99 is taken as 1, so 0 servings yields the whole recipe as one serving.
    int16_t servings = recipe.servings >= 1 && recipe.servings <= 99 ? recipe.servings : 1;
    FoodNutrients serving = nutrient_sum_per_serving(list_nutrient_sum(table, recipe_line_list(recipe)), servings);
    SideFood food;
    food.plain_name = plain_name;
    for (int i = 0; i < side_value_count; ++i) {
        // The flag goes with the amount, so an unknown value stays distinct from 0.
        food.known[i] = serving.known[i];
        food.values[i] = serving.amount[i];
    }
    return food;
}
