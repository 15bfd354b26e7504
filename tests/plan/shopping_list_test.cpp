// The shopping list's arithmetic: a food of two days added once, a recipe's serving as its foods times
// the servings used, the groups, and a list of the largest menus.
#include "plan/shopping_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "nutrition/exchange_groups.h"
#include "plan/menu_lines_fixture.h"

namespace {

MealEntry food_line(const char* name, const char* measure, int16_t quantity) {
    MealEntry entry = named_line(name, measure, quantity);
    entry.calories = 100;
    return entry;
}

int reads = 0;

// STEW makes 4 servings of 2 lb of beef and 3 carrots; LOOP is a serving of itself; SOUP cannot be read.
bool test_recipe(const char* name, RecipeLines& recipe) {
    ++reads;
    if (std::strcmp(name, "STEW") == 0) {
        recipe.servings = 4;
        recipe.lines[0] = food_line("BEEF,GROUND", "lb", 200);
        recipe.lines[1] = food_line("CARROTS,RAW", "each", 300);
        recipe.last_line = 1;
        return true;
    }
    if (std::strcmp(name, "LOOP") == 0) {
        recipe.servings = 1;
        recipe.lines[0] = food_line("LOOP", "Serving", 100);
        return true;
    }
    return false;
}

int test_group(const MealEntry& food) {
    if (std::strncmp(food.name, "MILK", 4) == 0) return group_milk;
    if (std::strncmp(food.name, "CARROT", 6) == 0) return group_vegetable;
    if (std::strncmp(food.name, "BEEF", 4) == 0) return group_meat;
    return shopping_group_others;
}

const ShoppingSources sources{test_recipe, test_group};

const ShoppingFood* listed(const ShoppingList& list, const char* name) {
    for (const ShoppingFood& food : list.foods)
        if (std::strcmp(food.food.name, name) == 0) return &food;
    return nullptr;
}

TEST(ShoppingList, AFoodOfTwoDaysIsAddedOnceAndARecipeBecomesItsFoods) {
    std::unique_ptr<MenuLines[]> week(new MenuLines[2]);
    menu_lines_clear(week[0], "MONDAY");
    menu_lines_clear(week[1], "TUESDAY");
    put_menu_entry(week[0], 0, 0, food_line("MILK,WHL", "cup", 100));
    put_menu_entry(week[0], 2, 0, food_line("STEW", "Serving", 100));
    put_menu_entry(week[0], 2, 1, food_line("MILK,WHL", "cup", 25));  // the same food twice in a day
    put_menu_entry(week[1], 0, 0, food_line("milk,whl", "cup ", 50));  // as a hand-made file may spell it
    put_menu_entry(week[1], 4, 0, food_line("STEW", "SERVING", 200));
    put_menu_entry(week[1], 4, 2, food_line("CARROTS,RAW", "each", 100));  // line 1 empty
    put_menu_entry(week[1], 5, 0, food_line("SOUP", "Serving", 150));
    put_menu_entry(week[1], 3, 0, food_line("APPLE", "each", 0));  // nothing to buy
    put_menu_entry(week[1], 6, 0, food_line("BREAD", "slice", 100));  // the column of no meal
    ShoppingList list;
    build_shopping_list(week.get(), 2, sources, list);

    ASSERT_EQ(list.foods.size(), 4u);
    // By group: Milk, Vegetables, Meats, then the others.
    EXPECT_STREQ(list.foods[0].food.name, "MILK,WHL");
    EXPECT_EQ(list.foods[0].quantity, 175);
    EXPECT_EQ(list.foods[0].days, 2);
    EXPECT_EQ(list.foods[0].group, group_milk);
    EXPECT_STREQ(list.foods[1].food.name, "CARROTS,RAW");
    EXPECT_EQ(list.foods[1].quantity, 75 + 150 + 100);  // 3 carrots times 1/4 and 2/4, and one of its own
    EXPECT_EQ(list.foods[1].group, group_vegetable);
    EXPECT_STREQ(list.foods[2].food.name, "BEEF,GROUND");
    EXPECT_EQ(list.foods[2].quantity, 50 + 100);  // 2 lb times 1/4 and 2/4
    EXPECT_STREQ(list.foods[2].food.measure, "lb");
    EXPECT_EQ(list.foods[2].group, group_meat);
    EXPECT_STREQ(list.foods[3].food.name, "SOUP");
    EXPECT_EQ(list.foods[3].quantity, 150);
    EXPECT_EQ(list.foods[3].group, shopping_group_others);
    EXPECT_EQ(list.foods[3].days, 1);
    EXPECT_EQ(list.recipes_not_read, 1);
    EXPECT_EQ(list.menus, 2);
    EXPECT_EQ(listed(list, "BREAD"), nullptr);
    EXPECT_EQ(listed(list, "STEW"), nullptr);
}

TEST(ShoppingList, ARecipeWithinItselfEndsAndSharesAreRounded) {
    std::unique_ptr<MenuLines> menu(new MenuLines);
    menu_lines_clear(*menu, "DAY");
    put_menu_entry(*menu, 0, 0, food_line("LOOP", "Serving", 100));
    put_menu_entry(*menu, 1, 0, food_line("STEW", "Serving", 1));  // 2 lb x 0.01 / 4 = 0.005: rounded up to 0.01
    reads = 0;
    ShoppingList list;
    build_shopping_list(menu.get(), 1, sources, list);
    EXPECT_LE(reads, 8);
    const ShoppingFood* loop = listed(list, "LOOP");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->quantity, 100);
    ASSERT_NE(listed(list, "BEEF,GROUND"), nullptr);
    EXPECT_EQ(listed(list, "BEEF,GROUND")->quantity, 1);
}

TEST(ShoppingList, SevenMenusOfFiftyLinesInEveryMealAreListedWhole) {
    std::unique_ptr<MenuLines[]> week(new MenuLines[7]);
    for (int day = 0; day < 7; ++day) {
        menu_lines_clear(week[day], ("DAY" + std::to_string(day)).c_str());
        for (int meal = 0; meal < 7; ++meal)
            for (int line = 0; line < 50; ++line) {
                char name[20];
                std::snprintf(name, sizeof name, "FOOD %d %d", meal, line);
                put_menu_entry(week[day], meal, line, food_line(name, "cup", 32767));
            }
    }
    ShoppingList list;
    build_shopping_list(week.get(), 7, sources, list);
    ASSERT_EQ(list.foods.size(), 300u);
    for (const ShoppingFood& food : list.foods) {
        EXPECT_EQ(food.quantity, 7 * 32767) << food.food.name;
        EXPECT_EQ(food.days, 7);
    }
    // Within a group by name.
    EXPECT_STREQ(list.foods[0].food.name, "FOOD 0 0");
    EXPECT_STREQ(list.foods[1].food.name, "FOOD 0 1");
    EXPECT_STREQ(list.foods[2].food.name, "FOOD 0 10");
}

}  // namespace
