// Adding up the recipe's lines as a meal's are added up; each total is held at its field's largest value.
#include "plan/recipe_totals.h"

#include "plan/line_list.h"
#include "plan/recipe_data.h"

void compute_recipe_totals(Recipe& recipe) {
    LineSums sums;
    clear_line_sums(sums);
    add_list_to_sums(recipe_line_list(recipe), sums);
    recipe.totals.calories = held_u32(sums.calories / 100);
    for (int group = 0; group < 6; ++group) recipe.totals.eu[group] = held_u16(sums.exchange_units[group]);
    recipe.totals.protein = held_u32(sums.pfc_grams[0]);
    recipe.totals.fat = held_u32(sums.pfc_grams[1]);
    recipe.totals.carbohydrate = held_u32(sums.pfc_grams[2]);
}

uint32_t calories_per_serving(Recipe& recipe) {
    servings_check(recipe);
    return recipe.totals.calories / static_cast<uint32_t>(recipe.servings);
}
