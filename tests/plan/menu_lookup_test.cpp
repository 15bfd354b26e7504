// A loaded menu's lines looked up again in the food item table.
#include "plan/menu_file.h"

#include <gtest/gtest.h>

#include "fooditems/item_fixture.h"
#include "plan/line_list.h"
#include "plan/menu_fixture.h"
#include "platform/headless/headless.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

// Rebuilds menus against a small item table and checks what their lines hold afterwards. SetUp
// writes the table and its index into a new work directory. A test then fills lines of the shared
// test_work() menu through menu_line and calls menu_file_rebuild, which changes those lines in
// place, so they are read back from the same menu. The text the rebuild returns is empty when
// every food was found and otherwise counts the foods that were not.
class MenuLookup : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_menu();
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> records = item_records({"APPLES,RAW,W/SKIN", "BREAD,WHITE", "MILK,WHOLE"}, 0);
        // Set before the table is written, so that BREAD,WHITE has values of its own: 1200 whole
        // calories in the record become 120000 hundredths in a menu line.
        item_place(records[1], item_column_calories, "1200");
        item_place(records[1], item_column_measure, "slice");
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    }
};

TEST_F(MenuLookup, EveryLineTakesTheTablesValuesAndKeepsItsQuantity) {
    // The name differs from the record in case and the calories are stale, so both must come from
    // the table while the quantity of 150 stays.
    menu_line(0, 0, "bread,white", 150).calories = 1;
    menu_line(1, 0, "", 0);
    menu_line(2, 0, "MILK,WHOLE", 75);
    menu_line(0, 6, "APPLES,RAW,W/SKIN  ", 200);
    EXPECT_EQ(menu_file_rebuild(&test_work().menu), "");
    const MealEntry& bread = test_work().menu.meals.entries[0][0];
    EXPECT_STREQ(bread.name, "BREAD,WHITE");
    EXPECT_STREQ(bread.measure, "slice  ");  // as the record holds it
    EXPECT_EQ(bread.quantity, 150);
    EXPECT_EQ(bread.calories, 120000u);
    EXPECT_STREQ(test_work().menu.meals.entries[1][0].name, "");  // an empty line names no food
    EXPECT_EQ(test_work().menu.meals.entries[1][0].calories, 0u);
    EXPECT_STREQ(test_work().menu.meals.entries[2][0].name, "MILK,WHOLE");
    EXPECT_EQ(test_work().menu.meals.entries[2][0].quantity, 75);
    EXPECT_EQ(test_work().menu.meals.entries[2][0].eu[0], 100);
    EXPECT_STREQ(test_work().menu.meals.entries[0][6].name, "APPLES,RAW,W/SKIN");  // column 6 too
    // The rebuild opened the table itself, so it must also have closed it.
    EXPECT_EQ(item_file, nullptr);
}

TEST_F(MenuLookup, AFoodNoLongerInTheTableKeepsItsNameAndQuantityWithZeroValues) {
    // The reference stays good across the rebuild because the entry is rewritten where it stands.
    MealEntry& gone = menu_line(0, 3, "CAKE,CHOCOLATE", 100);
    gone.calories = 30000;
    std::snprintf(gone.measure, sizeof gone.measure, "%s", "piece");
    menu_file_rebuild(&test_work().menu);
    EXPECT_STREQ(gone.name, "CAKE,CHOCOLATE");
    EXPECT_STREQ(gone.measure, "");
    EXPECT_EQ(gone.calories, 0u);
    EXPECT_EQ(gone.quantity, 100);  // saved again, the menu still holds it
}

TEST_F(MenuLookup, ALineIsTheFoodOfItsWholeNameOrNone) {
    // EGG,WHL,RAW left the table; EGG,WHL,RAW,FRZ, whose name begins with it, is not taken in its place.
    std::vector<std::string> records = item_records({"EGG,WHL,RAW,FRZ", "HONEY,MCD", "MILK,WHOLE"}, 2);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    menu_line(0, 0, "EGG,WHL,RAW", 200);
    menu_line(1, 0, "HONEY", 100);
    menu_line(0, 2, "MILK,WHOLE", 100);
    menu_line(1, 2, "~~~~", 100);  // a free record is no food
    // EGG,WHL,RAW, HONEY and ~~~~ are counted, MILK,WHOLE is found: 3. HONEY fails for the same
    // reason as the egg, being only the start of HONEY,MCD.
    EXPECT_EQ(menu_file_rebuild(&test_work().menu), "3 foods not in the food table: kept with no values.");
    EXPECT_STREQ(test_work().menu.meals.entries[0][0].name, "EGG,WHL,RAW");
    EXPECT_EQ(test_work().menu.meals.entries[0][0].quantity, 200);
    EXPECT_EQ(test_work().menu.meals.entries[0][0].eu[4], 0);
    EXPECT_STREQ(test_work().menu.meals.entries[1][0].name, "HONEY");
    EXPECT_STREQ(test_work().menu.meals.entries[0][2].name, "MILK,WHOLE");
    EXPECT_EQ(test_work().menu.meals.entries[0][2].eu[0], 100);
    EXPECT_EQ(foods_not_found_text(1), "1 food not in the food table: kept with no values.");
}

TEST_F(MenuLookup, WithoutTheTableEveryLineIsCleared) {
    ASSERT_EQ(std::remove("items.asc"), 0);
    // The calories start above zero, so the zero read below shows that they were cleared and not
    // merely left alone.
    menu_line(0, 0, "BREAD,WHITE", 100).calories = 1200;
    menu_file_rebuild(&test_work().menu);
    EXPECT_STREQ(test_work().menu.meals.entries[0][0].name, "BREAD,WHITE");
    EXPECT_EQ(test_work().menu.meals.entries[0][0].calories, 0u);
    EXPECT_EQ(screen_text(24, 1, 23), "Can't open item file...");
}

TEST_F(MenuLookup, AnEmptyMenuNeedsNoTable) {
    ASSERT_EQ(std::remove("items.asc"), 0);
    test_work().menu.meals.last_line[2] = 1;
    menu_file_rebuild(&test_work().menu);
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
}

TEST_F(MenuLookup, AnOpenTableStaysOpen) {
    ASSERT_EQ(open_item_file(), 0);
    menu_line(0, 0, "MILK,WHOLE", 100);
    menu_file_rebuild(&test_work().menu);
    // A caller that had the table open before the rebuild can go on using it, so closing it stays
    // the caller's task.
    EXPECT_NE(item_file, nullptr);
    EXPECT_STREQ(test_work().menu.meals.entries[0][0].name, "MILK,WHOLE");
    close_item_file();
}

}  // namespace
