// A recipe's lines added up for its ten nutrients, and one serving of them.
#include "plan/recipe_nutrients.h"

#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"

NutrientSum recipe_nutrient_sum(const Recipe& recipe) {
    NutrientSum sum = nutrient_sum_empty();
    // A last_line at or past line_limit is cut to the final slot, so the loop stays inside
    // recipe.lines; a negative one skips the loop and gives the empty sum.
    int16_t last = recipe.last_line < line_limit ? recipe.last_line : static_cast<int16_t>(line_limit - 1);
    for (int16_t line = 0; line <= last; ++line) {
        const MealEntry& entry = recipe.lines[line];
        if (!entry.name[0]) continue;
        nutrient_sum_add_line(sum, food_nutrients_of(food_extras_named(food_table, entry.name)), entry.quantity);
    }
    return sum;
}

SideFood recipe_serving_extras(const Recipe& recipe, const std::string& plain_name) {
    // Servings outside 1 to 99 count as 1, which keeps the divisor above zero; one serving is then
    // the whole recipe.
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
