// The menu file from the Menu's side: a meal of one line kept, and loaded lines refilled from the food table.
#include "plan/menu_file.h"

#include <gtest/gtest.h>

#include "fooditems/item_fixture.h"
#include "plan/menu.h"
#include "plan/menu_document.h"
#include "plan/menu_fixture.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "plan/recipe_file.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

class MenuFileLines : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_menu();
        ASSERT_FALSE(make_work_dir().empty());
    }

    static std::vector<unsigned char> written() {
        DosSafeFile file;
        EXPECT_EQ(dos_safe_create("TEST.mn", &file), 0);
        menu_file_write(&file, &test_work().menu);
        EXPECT_EQ(dos_safe_commit(&file), 0);
        return read_file("TEST.mn");
    }
};

TEST_F(MenuFileLines, AMealOfOneLineIsSavedAndLoadsBack) {
    menu_line(0, 2, "LUNCH ALONE", 250);
    menu_line(0, 4, " ", 100);  // a blank line 0 names nothing and is not saved
    std::vector<unsigned char> bytes = written();
    ASSERT_EQ(bytes.size(), 4u + 22u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[2], 0);  // last line 0
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "LUNCH ALONE");

    reset_document(kind_menu);
    menu_file_read(bytes.data(), static_cast<int>(bytes.size()), &test_work().menu);
    EXPECT_STREQ(test_work().menu.meals.entries[0][2].name, "LUNCH ALONE");
    EXPECT_EQ(test_work().menu.meals.entries[0][2].quantity, 250);
    EXPECT_STREQ(test_work().menu.meals.entries[0][4].name, "");
}

TEST_F(MenuFileLines, LoadedLinesCarryTheTablesCurrentValues) {
    std::vector<std::string> records = item_records({"BREAD,WHITE", "MILK,WHOLE"}, 0);
    item_place(records[0], item_column_calories, "  80");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    menu_line(0, 0, "BREAD,WHITE", 200);
    menu_line(1, 0, "MILK,WHOLE", 50);
    std::vector<unsigned char> bytes = written();

    // The table changes after the save: bread is now 90 calories a slice.
    item_place(records[0], item_column_calories, "  90");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    reset_document(kind_menu);
    menu_file_read(bytes.data(), static_cast<int>(bytes.size()), &test_work().menu);
    menu_file_rebuild(&test_work().menu);
    EXPECT_EQ(test_work().menu.meals.entries[0][0].calories, 9000u);
    EXPECT_EQ(test_work().menu.meals.entries[0][0].quantity, 200);
    EXPECT_EQ(test_work().menu.meals.entries[1][0].calories, 15000u);
    EXPECT_EQ(test_work().menu.meals.entries[1][0].quantity, 50);
    compute_meal_totals(test_work().menu, 0);
    EXPECT_EQ(test_work().menu.totals.calories, 255);
}

TEST_F(MenuFileLines, ANewMenuClearsTheTotals) {
    menu_line(0, 1, "FOOD", 100).calories = 5000;
    test_work().menu.meals.entries[0][1].eu[3] = 100;
    compute_meal_totals(test_work().menu, 1);
    ASSERT_EQ(test_work().menu.totals.calories, 50);
    reset_document(kind_menu);
    EXPECT_EQ(test_work().menu.totals.calories, 0);
    EXPECT_EQ(test_work().menu.totals.exchange_units[1][3], 0);
    EXPECT_EQ(test_work().menu.totals.exchange_units[6][3], 0);
    EXPECT_EQ(test_work().menu.meals.last_line[1], 0);
}

TEST_F(MenuFileLines, EachKindReadsIntoTheValueItIsGivenAndLeavesTheWorkAlone) {
    // Two saved menus read side by side, as a screen comparing days would: the row of the Menu kind
    // writes from and reads into whichever value it is handed.
    menu_line(0, 2, "MONDAY LUNCH", 250);
    std::vector<unsigned char> monday = written();
    test_work().menu = Menu{};
    menu_line(3, 5, "TUESDAY BEDTIME", 75);
    std::vector<unsigned char> tuesday = written();

    const DocumentKindRow row = menu_document_row();
    Menu first{}, second{};
    row.read(monday.data(), static_cast<int>(monday.size()), &first);
    row.read(tuesday.data(), static_cast<int>(tuesday.size()), &second);
    EXPECT_STREQ(first.meals.entries[0][2].name, "MONDAY LUNCH");
    EXPECT_EQ(first.meals.entries[0][2].quantity, 250);
    EXPECT_EQ(first.meals.last_line[5], 0);
    EXPECT_STREQ(second.meals.entries[3][5].name, "TUESDAY BEDTIME");
    EXPECT_EQ(second.meals.last_line[5], 3);
    EXPECT_STREQ(second.meals.entries[0][2].name, "");
    // The work's own menu is the one last written, untouched by either read.
    EXPECT_STREQ(test_work().menu.meals.entries[3][5].name, "TUESDAY BEDTIME");
    EXPECT_STREQ(test_work().menu.meals.entries[0][2].name, "");

    // Reset empties only the value handed to it.
    row.reset(&first);
    EXPECT_STREQ(first.meals.entries[0][2].name, "");
    EXPECT_STREQ(second.meals.entries[3][5].name, "TUESDAY BEDTIME");
}

}  // namespace

namespace {

// Quantities below 0 in a menu or recipe file (no program writes one) are held at 0 on load, with the
// load's message; the lines and their totals agree.
TEST(FileQuantities, AMenuAndARecipeHoldQuantitiesBelowZeroOnLoad) {
    fresh_menu();
    ASSERT_FALSE(make_work_dir().empty());
    menu_line(0, 0, "BREAD,WHITE", -32768);
    menu_line(1, 0, "MILK,WHOLE", -1);
    menu_line(2, 0, "MILK,WHOLE", 50);
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("TEST.mn", &file), 0);
    menu_file_write(&file, &test_work().menu);
    ASSERT_EQ(dos_safe_commit(&file), 0);
    std::vector<unsigned char> bytes = read_file("TEST.mn");
    reset_document(kind_menu);
    menu_file_read(bytes.data(), static_cast<int>(bytes.size()), &test_work().menu);
    EXPECT_EQ(test_work().menu.meals.entries[0][0].quantity, 0);
    EXPECT_EQ(test_work().menu.meals.entries[1][0].quantity, 0);
    EXPECT_EQ(test_work().menu.meals.entries[2][0].quantity, 50);
    EXPECT_EQ(menu_file_rebuild(&test_work().menu), "3 foods not in the food table: kept with no values. 2 quantities below 0 held at 0.");

    Recipe& recipe = test_work().recipe;
    recipe = Recipe{};
    std::snprintf(recipe.lines[0].name, sizeof recipe.lines[0].name, "%s", "MILK,WHOLE");
    recipe.lines[0].quantity = -32768;
    ASSERT_EQ(dos_safe_create("TEST.rc", &file), 0);
    recipe_file_write(&file, &recipe);
    ASSERT_EQ(dos_safe_commit(&file), 0);
    bytes = read_file("TEST.rc");
    recipe = Recipe{};
    recipe_file_read(bytes.data(), static_cast<int>(bytes.size()), &recipe);
    EXPECT_EQ(recipe.lines[0].quantity, 0);
    EXPECT_EQ(recipe_file_rebuild(&recipe), "1 food not in the food table: kept with no values. 1 quantity below 0 held at 0.");
}

}  // namespace
