// Menus and recipes read from the working directory for the week: a saved menu with its foods' values,
// a saved recipe's foods on the shopping list with the food table's groups.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "nutrition/exchange_groups.h"
#include "plan/menu_fixture.h"
#include "plan/menu_lines.h"
#include "plan/shopping_list.h"
#include "plan/week_figures.h"
#include "support/workdir.h"

namespace {

// A name field of 20 bytes and a quantity word, as menu and recipe files hold a line.
std::string file_line(const char* name, int16_t quantity) {
    std::string bytes(20, '\0');
    std::memcpy(&bytes[0], name, std::strlen(name));
    bytes += static_cast<char>(quantity & 0xFF);
    bytes += static_cast<char>((quantity >> 8) & 0xFF);
    return bytes;
}

std::string word(int16_t value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

class WeekFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_menu();
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> records = item_records({"BEEF,GRND", "CARROTS,RAW", "MILK,WHOLE", "STEW"}, 0);
        item_place(records[0], item_column_primary_eu, "ME");
        item_place(records[1], item_column_primary_eu, "ve");
        item_place(records[2], item_column_primary_eu, "MI");
        item_place(records[3], item_column_measure, "Serving  ");
        item_place(records[3], item_column_primary_eu, "ME");
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        // STEW makes 4 servings of 8 oz of beef and 2 cups of carrots.
        ASSERT_TRUE(write_file("STEW.rc", std::string("4\0\0", 3) + word(1) + file_line("BEEF,GRND", 800) +
                                              file_line("CARROTS,RAW", 200)));
        // MONDAY: a cup of milk at breakfast and two servings of stew at supper.
        ASSERT_TRUE(write_file("MONDAY.mn", word(0) + word(0) + file_line("MILK,WHOLE", 100) + word(4) + word(1) +
                                                file_line("STEW", 200) + file_line("GONE,FOOD", 100)));
    }
};

TEST_F(WeekFiles, ASavedMenuIsReadWithItsFoodsValuesAndAddedUp) {
    std::unique_ptr<MenuLines> menu(new MenuLines);
    int16_t not_found = -1;
    ASSERT_EQ(menu_lines_read("MONDAY", *menu, &not_found), 0);
    EXPECT_EQ(not_found, 1);  // GONE,FOOD
    EXPECT_STREQ(menu->name, "MONDAY");
    EXPECT_STREQ(menu_line(*menu, 0, 0).name, "MILK,WHOLE");
    EXPECT_EQ(menu_line(*menu, 4, 0).quantity, 200);
    EXPECT_EQ(menu_last_line(*menu, 4), 1);
    EXPECT_EQ(item_file, nullptr);  // the table is closed again
    DayFigures day = menu_day_figures(*menu);
    // The fixture's foods are a cup of milk each: 150 calories and 1 Milk a measure; 1 + 2 measures.
    EXPECT_EQ(day.figures[week_milk], 300);
    EXPECT_EQ(menu_lines_read("TUESDAY", *menu, &not_found), -1);
    ASSERT_EQ(mkdir("WED.mn", 0755), 0);
    EXPECT_EQ(menu_lines_read("WED", *menu, &not_found), -1);
}

TEST_F(WeekFiles, ASavedRecipesFoodsGoOnTheListInTheirTableGroups) {
    std::unique_ptr<MenuLines> menu(new MenuLines);
    ASSERT_EQ(menu_lines_read("MONDAY", *menu, nullptr), 0);
    ShoppingList list;
    build_shopping_list_from_files(menu.get(), 1, list);
    ASSERT_EQ(list.foods.size(), 4u);
    EXPECT_STREQ(list.foods[0].food.name, "MILK,WHOLE");
    EXPECT_EQ(list.foods[0].group, group_milk);
    EXPECT_STREQ(list.foods[1].food.name, "CARROTS,RAW");
    EXPECT_EQ(list.foods[1].group, group_vegetable);
    EXPECT_EQ(list.foods[1].quantity, 100);  // 2 cups times 2 of 4 servings
    EXPECT_STREQ(list.foods[2].food.name, "BEEF,GRND");
    EXPECT_EQ(list.foods[2].group, group_meat);
    EXPECT_EQ(list.foods[2].quantity, 400);
    EXPECT_STREQ(list.foods[3].food.name, "GONE,FOOD");
    EXPECT_EQ(list.foods[3].group, shopping_group_others);
    EXPECT_EQ(list.recipes_not_read, 0);
    EXPECT_EQ(item_file, nullptr);

    // A recipe's name that is no document's name never reaches a file.
    RecipeLines recipe;
    EXPECT_FALSE(read_saved_recipe("../STEW", recipe));
    EXPECT_FALSE(read_saved_recipe("", recipe));
    EXPECT_TRUE(read_saved_recipe("stew", recipe));
    EXPECT_EQ(recipe.servings, 4);
}

}  // namespace
