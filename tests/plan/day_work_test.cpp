// A fresh day's work is the program at load: what every reset of the model used to put back, by construction.
#include "plan/day_work.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

TEST(DayWork, AFreshValueIsTheWorkAsAtProgramLoad) {
    // Built over a value that held other work, as a fresh run would be.
    DayWork work;
    work.diet.basis.age = 40;
    work.menu.meals.entries[3][2].quantity = 100;
    work.recipe.servings = 7;
    work.allocation.edits_unsaved = true;
    work.display_form = DisplayForm::pfc_grams;
    work.help_shown.meal_screen = true;
    work = std::move(*std::make_unique<DayWork>());

    const DietBasis& basis = work.diet.basis;
    EXPECT_EQ(basis.age, 0);
    EXPECT_EQ(basis.sex, '\0');
    EXPECT_EQ(basis.pregnant, 'N');
    EXPECT_EQ(basis.lactating, 'N');
    EXPECT_EQ(basis.activity, 'L');
    EXPECT_EQ(basis.suggested_calories + basis.input_calories + basis.weight + basis.height, 0);
    for (const auto& row : work.diet.plan.exchange_units)
        for (uint16_t units : row) EXPECT_EQ(units, 0);

    for (const auto& line : work.menu.meals.entries)
        for (const MealEntry& entry : line) {
            EXPECT_STREQ(entry.name, "");
            EXPECT_EQ(entry.quantity, 0);
        }
    for (int16_t last : work.menu.meals.last_line) EXPECT_EQ(last, 0);
    EXPECT_EQ(work.menu.totals.calories, 0);

    EXPECT_EQ(work.recipe.last_line, 0);
    EXPECT_EQ(work.recipe.servings, 1);
    EXPECT_STREQ(work.recipe.servings_text, "1");

    // The built-in allocation tables: Breakfast's Milk 3 %, Bedtime's carbohydrate 5 %, no edits waiting.
    EXPECT_STREQ(work.allocation.tables.eu[0][0], "3        ");
    EXPECT_STREQ(work.allocation.tables.pfc[5][2], "5        ");
    EXPECT_EQ(allocation_table_sum(work.allocation.tables, 0), 100);
    EXPECT_EQ(allocation_table_sum(work.allocation.tables, 1), 100);
    EXPECT_FALSE(work.allocation.edits_unsaved);

    EXPECT_EQ(work.display_form, DisplayForm::exchange_units);
    EXPECT_EQ(work.active_function, choice_none);
    EXPECT_EQ(work.active_document, kind_none);
    EXPECT_FALSE(work.help_shown.meal_choice || work.help_shown.meal_screen || work.help_shown.recipe_meal ||
                 work.help_shown.recipe_items);
}

}  // namespace
