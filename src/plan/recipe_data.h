// The recipe in memory: its lines, its number of servings and its totals.
#pragma once

#include <cstdint>

#include "fooditems/food_item.h"
#include "fooditems/meal_entry.h"
#include "plan/line_limit.h"

// The meal of the diet a recipe is compared with: 0 (Breakfast) to 5 (Bedtime), or this, no meal: the
// plan's whole-day row.
constexpr int16_t compare_none = 6;

constexpr int16_t servings_fewest = 1;
constexpr int16_t servings_most = 99;

// The totals of the whole recipe (not of one serving). A total too large for its field is held at the
// field's largest value.
struct RecipeTotals {
    uint32_t calories;      // whole calories
    uint16_t eu[6];         // hundredths of an exchange unit, Milk to Fat
    uint32_t protein;       // hundredths of a gram
    uint32_t fat;
    uint32_t carbohydrate;
};

// The recipe being worked on.
struct Recipe {
    // Lines 0 to last_line are the recipe; the lines above it are kept clear.
    MealEntry lines[line_limit];
    int16_t last_line;
    // The number of servings the recipe makes, 1 to 99, and the same number as the text that is edited
    // and saved.
    int16_t servings = 1;
    char servings_text[3] = "1";
    RecipeTotals totals;
    int16_t quantities_held = 0;  // the quantities below 0 the last load held at 0, for its message
};

// A new recipe, Recipe{}: every line cleared with an empty name, one line, one serving, every total 0.

// Servings outside 1 to 99 become 1 and "1".
void servings_check(Recipe& recipe);
// Servings from the decimal value of servings_text (no digits give 0), then checked; the text is
// written again from the number, so the two always agree.
void servings_from_text(Recipe& recipe);
