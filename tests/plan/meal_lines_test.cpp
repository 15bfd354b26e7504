// The line operations of a meal: emptying, filling from the food found, deleting, trimming names.
#include "plan/meal_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "plan/line_list.h"
#include "plan/menu_fixture.h"
#include "support/day_work_fixture.h"

namespace {

// These tests run the line operations on the shared work of test_work(), where entries are indexed
// by line first and meal second, and last_line holds the index of a meal's last line. menu_line
// plants a line, the operation changes the entries in place, and the expectations read the same
// arrays back. Deletion goes through a LineList made for one meal, so delete_list_line works on a
// single column of the menu. Because the work is shared, the fixture calls fresh_menu before each
// of its tests; trimming needs only a text buffer.
void delete_meal_line(int16_t line, int16_t meal) {
    LineList list = meal_line_list(test_work().menu.meals, meal);
    delete_list_line(list, line);
}

class MealLines : public ::testing::Test {
protected:
    void SetUp() override { fresh_menu(); }
};

TEST_F(MealLines, ClearEntryKeepsTheNameOnly) {
    MealEntry& entry = menu_line(0, 2, "APPLES,RAW", 150);
    std::snprintf(entry.measure, sizeof entry.measure, "%s", "each");
    std::snprintf(entry.typical_serving, sizeof entry.typical_serving, "%s", "1");
    entry.grams = 138;
    entry.calories = 7200;
    entry.eu[2] = 180;
    entry.protein = 30;
    entry.fat = 20;
    entry.carbohydrate = 1900;
    clear_meal_entry(&test_work().menu.meals.entries[0][2]);
    EXPECT_STREQ(entry.name, "APPLES,RAW");
    EXPECT_STREQ(entry.measure, "");
    EXPECT_STREQ(entry.typical_serving, "");
    EXPECT_EQ(entry.quantity, 0);
    EXPECT_EQ(entry.grams, 0);
    EXPECT_EQ(entry.calories, 0u);
    EXPECT_EQ(entry.eu[2], 0);
    EXPECT_EQ(entry.protein + entry.fat + entry.carbohydrate, 0);
}

TEST_F(MealLines, StoreCurrentItemTakesEveryFieldAndTrimsTheName) {
    MealEntry food{};
    std::snprintf(food.name, sizeof food.name, "%s", "MILK,WHOLE         ");
    std::snprintf(food.measure, sizeof food.measure, "%s", "cup");
    food.quantity = 75;
    food.calories = 15000;
    food.eu[0] = 100;
    food.protein = 810;
    // The line first holds the name as typed, so the store has to replace it with the food's own
    // name.
    menu_line(1, 0, "milk", 0);
    store_food(&test_work().menu.meals.entries[1][0], food);
    const MealEntry& entry = test_work().menu.meals.entries[1][0];
    EXPECT_STREQ(entry.name, "MILK,WHOLE");
    EXPECT_STREQ(entry.measure, "cup");
    EXPECT_EQ(entry.quantity, 75);
    EXPECT_EQ(entry.calories, 15000u);
    EXPECT_EQ(entry.eu[0], 100);
    EXPECT_EQ(entry.protein, 810);
}

TEST_F(MealLines, DeleteLineMovesTheLaterLinesUp) {
    const char* names[] = {"L0", "L1", "L2", "L3", "L4", "L5"};
    // Each quantity is 100 times its line index, so it tells where an entry came from: 400 at
    // index 3 after the deletion is the old L4. Calories of 1 on each line make the check of the
    // emptied line meaningful.
    for (int line = 0; line < 6; ++line) menu_line(line, 4, names[line], static_cast<int16_t>(100 * line)).calories = 1;
    delete_meal_line(3, 4);
    // Six lines give a last line of 5. Deleting one makes it 4, and index 5 must then be blank in
    // name, quantity and calories.
    EXPECT_EQ(test_work().menu.meals.last_line[4], 4);
    const char* after[] = {"L0", "L1", "L2", "L4", "L5", ""};
    for (int line = 0; line < 6; ++line) EXPECT_STREQ(test_work().menu.meals.entries[line][4].name, after[line]) << line;
    EXPECT_EQ(test_work().menu.meals.entries[3][4].quantity, 400);
    EXPECT_EQ(test_work().menu.meals.entries[4][4].quantity, 500);
    EXPECT_EQ(test_work().menu.meals.entries[5][4].quantity, 0);
    EXPECT_EQ(test_work().menu.meals.entries[5][4].calories, 0u);
}

TEST_F(MealLines, DeleteLineLeavesTheLastLineAlone) {
    menu_line(0, 1, "FIRST", 100);
    menu_line(1, 1, "LAST", 100);
    delete_meal_line(1, 1);
    EXPECT_EQ(test_work().menu.meals.last_line[1], 1);
    EXPECT_STREQ(test_work().menu.meals.entries[1][1].name, "LAST");
    delete_meal_line(0, 1);
    EXPECT_EQ(test_work().menu.meals.last_line[1], 0);
    EXPECT_STREQ(test_work().menu.meals.entries[0][1].name, "LAST");
    EXPECT_STREQ(test_work().menu.meals.entries[1][1].name, "");
}

// Trimming stops at the first character even when it is a blank, so three blanks become one and
// not an empty text. Leading and inner blanks stay.
TEST(TrimTrailingBlanks, KeepsTheFirstCharacter) {
    struct Case {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"APPLE   ", "APPLE"}, {"   ", " "}, {"", ""}, {"A", "A"}, {"A B ", "A B"}, {" X ", " X"},
    };
    for (const Case& c : cases) {
        // Trimming writes into the text it is given, so each case is copied out of its literal
        // first.
        char text[20];
        std::snprintf(text, sizeof text, "%s", c.text);
        trim_trailing_blanks(text);
        EXPECT_STREQ(text, c.trimmed) << '"' << c.text << '"';
    }
}

}  // namespace
