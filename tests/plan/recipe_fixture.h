// Recipe lines for tests: a food's per-measure values put straight into a line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "fooditems/meal_entry.h"
#include "fooditems/screen/item_messages_screen.h"
#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "plan/recipe_to_fit.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "platform/headless/headless.h"
#include "recipe/recipe_food_save.h"
#include "screen/video.h"
#include "support/day_work_fixture.h"

struct LineValues {
    const char* name;
    int16_t quantity;
    int16_t grams;
    uint16_t calories;
    uint16_t eu[6];
    int32_t protein, fat, carbohydrate;
};

// A fresh machine and display; the documents with the Recipe row installed, a new recipe, korvale's item
// messages, and the food table forgotten: as at program load.
inline void recipe_fresh() {
    headless_reset();
    select_display();
    item_messages_use_screen();
    install_document_kind(kind_recipe, recipe_kind_row(), &test_work().recipe);
    documents_reset();
    fresh_test_work();
    fresh_test_work();
    forget_index();
}

inline void put_recipe_line(int line, const LineValues& values) {
    MealEntry& entry = test_work().recipe.lines[line];
    entry = MealEntry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", values.name);
    std::snprintf(entry.measure, sizeof entry.measure, "%s", "cup");
    std::snprintf(entry.typical_serving, sizeof entry.typical_serving, "%s", "1");
    entry.quantity = values.quantity;
    entry.grams = values.grams;
    entry.calories = values.calories;
    for (int group = 0; group < 6; ++group) entry.eu[group] = values.eu[group];
    entry.protein = values.protein;
    entry.fat = values.fat;
    entry.carbohydrate = values.carbohydrate;
    if (line > test_work().recipe.last_line) test_work().recipe.last_line = static_cast<int16_t>(line);
}

inline void set_servings(int16_t count) {
    test_work().recipe.servings = count;
    std::string text = std::to_string(count % 100);
    std::memcpy(test_work().recipe.servings_text, text.c_str(), text.size() + 1);
}

// The characters of a serving record from `column` on.
inline std::string serving_field(const ServingRecord& serving, int column, int width) {
    return std::string(serving.text + column, static_cast<size_t>(width));
}

// The recipe's totals and its serving record under `name`, written into items.asc.
inline RecipeFit fit_serving(const char* name) {
    compute_recipe_totals(test_work().recipe);
    return add_recipe_to_fit(serving_record_of(test_work().recipe, name));
}
