// Adding up the recipe's lines as a meal's are added up; each total is held at its field's largest value.
#include "plan/recipe_totals.h"

#include "plan/menu_totals.h"
#include "plan/recipe_data.h"

namespace {

uint32_t held_32(int64_t value) {
    if (value < 0) return 0;
    return value > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(value);
}

}  // namespace

void compute_recipe_totals() {
    LineSums sums;
    clear_line_sums(sums);
    int16_t last = recipe_last_line < recipe_line_count ? recipe_last_line : recipe_line_count - 1;
    for (int16_t line = 0; line <= last; ++line) add_line_to_sums(recipe_lines[line], sums);
    recipe_totals.calories = held_32(sums.calories / 100);
    for (int group = 0; group < 6; ++group) recipe_totals.eu[group] = held_u16(sums.exchange_units[group]);
    recipe_totals.protein = held_32(sums.pfc_grams[0]);
    recipe_totals.fat = held_32(sums.pfc_grams[1]);
    recipe_totals.carbohydrate = held_32(sums.pfc_grams[2]);
}

uint32_t calories_per_serving() {
    servings_check();
    return recipe_totals.calories / static_cast<uint32_t>(servings);
}
