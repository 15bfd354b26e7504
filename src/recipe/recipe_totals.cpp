// Adding up the recipe's lines. The sums are formed in 64 bits, so no product or sum wraps, and each
// total is held at its field's largest value.
#include "recipe/recipe_totals.h"

#include "recipe/recipe_data.h"

namespace {

int64_t line_part(int64_t per_measure, int16_t quantity) { return per_measure * quantity / 100; }

uint32_t held_32(int64_t value) {
    if (value < 0) return 0;
    return value > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(value);
}

uint16_t held_16(int64_t value) {
    if (value < 0) return 0;
    return value > static_cast<int64_t>(UINT16_MAX) ? UINT16_MAX : static_cast<uint16_t>(value);
}

}  // namespace

void compute_recipe_totals() {
    int64_t calories = 0;  // hundredths of a calorie
    int64_t eu[6] = {};
    int64_t protein = 0, fat = 0, carbohydrate = 0;
    int16_t last = recipe_last_line < recipe_line_count ? recipe_last_line : recipe_line_count - 1;
    for (int16_t line = 0; line <= last; ++line) {
        const MealEntry& entry = recipe_lines[line];
        calories += line_part(entry.calories, entry.quantity);
        for (int group = 0; group < 6; ++group) eu[group] += line_part(entry.eu[group], entry.quantity);
        protein += line_part(entry.protein, entry.quantity);
        fat += line_part(entry.fat, entry.quantity);
        carbohydrate += line_part(entry.carbohydrate, entry.quantity);
    }
    recipe_totals.calories = held_32(calories / 100);
    for (int group = 0; group < 6; ++group) recipe_totals.eu[group] = held_16(eu[group]);
    recipe_totals.protein = held_32(protein);
    recipe_totals.fat = held_32(fat);
    recipe_totals.carbohydrate = held_32(carbohydrate);
}

uint32_t calories_per_serving() {
    servings_check();
    return recipe_totals.calories / static_cast<uint32_t>(servings);
}
