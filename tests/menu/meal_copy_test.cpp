// Copying a meal on the meal choice screen: from a saved menu, from another meal of this menu into a
// nearly full meal, and ESC anywhere copying nothing.
#include "menu/meal_copy_box.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "documents/documents.h"
#include "menu/menu_foods.h"
#include "menu/menu_screen.h"
#include "plan/entry_blocks.h"
#include "plan/menu_file.h"
#include "plan/menu_fixture.h"
#include "plan/menu_totals.h"
#include "platform/dos_files.h"
#include "platform/headless/headless.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

int run_menu_screen() { return ending_code(menu_screen(test_work())); }

class MealCopy : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_menu();
        ASSERT_FALSE(make_work_dir().empty());
        ASSERT_TRUE(write_menu_foods());
    }
    void TearDown() override { scenario_stop(); }

    static void name_menu(const char* name) {
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", name);
        documents[kind_menu].loaded = 1;
        documents[kind_menu].changed = 0;
    }
    // The Menu function on the meal choice screen, past its help box, with `meal` highlighted.
    static void start_on(int meal) {
        scenario_start(run_menu_screen);
        scenario_keys({"SPACE"});
        for (int i = 0; i < meal; ++i) scenario_keys({"DOWN"});
    }
    // The message line, without the blanks after the message.
    static std::string message() {
        std::string text = screen_text(24, 1, 79);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    // The name, quantity and food values of a line, as one text.
    static std::string line_text(int line, int meal) {
        const MealEntry& entry = test_work().menu.meals.entries[line][meal];
        return std::string(entry.name) + "|" + std::to_string(entry.quantity) + "|" + entry.measure + "|" +
               std::to_string(entry.calories) + "|" + std::to_string(entry.eu[2]) + "|" + std::to_string(entry.eu[3]);
    }
};

TEST_F(MealCopy, MondaysBreakfastFromTheSavedMenuIntoTuesdaysBreakfast) {
    // MONDAY's Breakfast, with the table's values, saved; the file keeps names and quantities only.
    name_menu("MONDAY");
    menu_line(0, 0, "APPLES,RAW,W/SKIN", 150);
    menu_line(1, 0, "BREAD,WHITE", 200);
    menu_line(0, 2, "MILK,WHOLE", 100);
    menu_file_rebuild(&test_work().menu);
    compute_meal_totals(test_work().menu, 0);
    const std::string monday[2] = {line_text(0, 0), line_text(1, 0)};
    const int32_t monday_calories = test_work().menu.totals.calories;
    uint16_t monday_units[6];
    std::memcpy(monday_units, test_work().menu.totals.exchange_units[0], sizeof monday_units);
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("MONDAY.mn", &file), 0);
    menu_file_write(&file, &test_work().menu);
    ASSERT_EQ(dos_safe_commit(&file), 0);

    reset_document(kind_menu);
    name_menu("TUESDAY");
    start_on(0);
    EXPECT_EQ(screen_text(2, 14, 12), "F6-Copy Meal");
    scenario_keys({"F6"});
    EXPECT_EQ(screen_text(9, 15, 36), "Copy into Breakfast the foods of:   ");
    EXPECT_EQ(screen_text(11, 18, 36), "Menu: TUESDAY        Meal: AM Snack ");
    // A menu not saved is refused as the document menu refuses it, and another name can be typed.
    scenario_keys({"O", "FRIDAY", "ENTER"});
    EXPECT_EQ(message(), "Menu does not exist, please re-enter");
    scenario_keys({"TAB", "monday", "ENTER"});
    EXPECT_EQ(screen_text(11, 18, 36), "Menu: MONDAY         Meal: Breakfast");
    scenario_keys({"ENTER"});
    EXPECT_EQ(message(), "2 lines copied...");
    EXPECT_EQ(test_work().menu.meals.last_line[0], 1);
    EXPECT_EQ(line_text(0, 0), monday[0]);
    EXPECT_EQ(line_text(1, 0), monday[1]);
    EXPECT_EQ(test_work().menu.meals.last_line[2], 0);
    EXPECT_EQ(test_work().menu.meals.entries[0][2].name[0], '\0');
    compute_meal_totals(test_work().menu, 0);
    EXPECT_EQ(test_work().menu.totals.calories, monday_calories);
    EXPECT_EQ(std::memcmp(test_work().menu.totals.exchange_units[0], monday_units, sizeof monday_units), 0);
    EXPECT_EQ(documents[kind_menu].changed, 1);
    EXPECT_STREQ(documents[kind_menu].name, "TUESDAY");
    // The meal choice screen shows the copy: Breakfast's actual Fruit and the day's calories.
    EXPECT_EQ(screen_text(7, 41, 8), "     2.8");
    EXPECT_EQ(screen_text(21, 39, 3), "302");
}

TEST_F(MealCopy, AMealOf48LinesTakesTwoOfFiveAndSaysThreeWereLeftOut) {
    name_menu("WEEK");
    const char* const breakfast[5] = {"NOT IN TABLE", "BREAD,WHITE", "MILK,WHOLE", "APPLES,RAW,W/SKIN", "BREAD,WHITE"};
    for (int line = 0; line < 5; ++line) menu_line(line, 0, breakfast[line], static_cast<int16_t>(100 + line));
    for (int line = 0; line < 48; ++line) menu_line(line, 2, "BREAD,WHITE", 100);
    menu_file_rebuild(&test_work().menu);
    start_on(2);
    scenario_keys({"F6"});
    // The meals of this menu, Lunch itself passed over.
    EXPECT_EQ(screen_text(11, 45, 9), "PM Snack ");
    scenario_keys({"UP"});
    EXPECT_EQ(screen_text(11, 45, 9), "AM Snack ");
    scenario_keys({"UP", "ENTER"});
    EXPECT_EQ(message(), "2 lines copied, 3 left out (Max of 50 items/meal), 1 not in the food table.");
    EXPECT_EQ(test_work().menu.meals.last_line[2], 49);
    EXPECT_EQ(line_text(48, 2), line_text(0, 0));
    EXPECT_EQ(line_text(49, 2), line_text(1, 0));
    EXPECT_EQ(test_work().menu.meals.last_line[0], 4);
}

TEST_F(MealCopy, ANameNotInTheTableIsCopiedWithItsQuantityAndCountsNothing) {
    name_menu("WEEK");
    menu_line(0, 1, "NOT IN TABLE", 250);
    menu_line(3, 4, "BREAD,WHITE", 100);
    menu_file_rebuild(&test_work().menu);
    // Supper's empty lines before its last are not copied; the AM Snack line goes after Supper's bread.
    start_on(4);
    scenario_keys({"F6"});
    EXPECT_EQ(screen_text(9, 15, 32), "Copy into Supper the foods of:  ");
    scenario_keys({"LEFT", "LEFT", "LEFT", "ENTER"});
    EXPECT_EQ(message(), "1 line copied... 1 food not in the food table: kept with no values.");
    EXPECT_EQ(test_work().menu.meals.last_line[4], 4);
    EXPECT_EQ(line_text(4, 4), "NOT IN TABLE|250||0|0|0");
}

TEST_F(MealCopy, EscAnywhereCopiesNothingAndLeavesTheMenuUnchanged) {
    name_menu("MONDAY");
    menu_line(0, 0, "BREAD,WHITE", 100);
    menu_file_rebuild(&test_work().menu);
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("MONDAY.mn", &file), 0);
    menu_file_write(&file, &test_work().menu);
    ASSERT_EQ(dos_safe_commit(&file), 0);
    name_menu("TUESDAY");
    start_on(2);
    const std::string before = screen_text(8, 12, 56);
    for (std::initializer_list<const char*> keys :
         {std::initializer_list<const char*>{"F6", "ESC"}, {"F6", "UP", "O", "ESC", "ESC"}, {"F6", "O", "MONDAY", "ENTER", "ESC"}}) {
        scenario_keys(keys);
        EXPECT_EQ(screen_text(8, 12, 56), before);
        EXPECT_EQ(test_work().menu.meals.last_line[2], 0);
        EXPECT_EQ(test_work().menu.meals.entries[0][2].name[0], '\0');
        EXPECT_EQ(documents[kind_menu].changed, 0);
    }
    // The screen is still the meal choice screen, and ENTER plans Lunch.
    scenario_keys({"ENTER", "SPACE"});
    EXPECT_EQ(screen_text(5, 4, 5), "Lunch");
}

}  // namespace

namespace {

// A damaged saved menu whose line holds -32768 (no program writes one): the copy holds it at 0 and says
// so, and the line shows what the totals count.
TEST_F(MealCopy, AQuantityBelowZeroInTheSavedMenuIsHeldAtZero) {
    name_menu("DAMAGED");
    menu_line(0, 0, "APPLES,RAW,W/SKIN", 100);
    menu_line(1, 0, "BREAD,WHITE", -32768);
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("DAMAGED.mn", &file), 0);
    menu_file_write(&file, &test_work().menu);
    ASSERT_EQ(dos_safe_commit(&file), 0);

    reset_document(kind_menu);
    name_menu("TUESDAY");
    start_on(0);
    scenario_keys({"F6", "O", "DAMAGED", "ENTER"});
    EXPECT_EQ(message(), "1 quantity below 0 held at 0.");
    scenario_keys({"ENTER"});
    EXPECT_EQ(message(), "2 lines copied...");
    EXPECT_EQ(test_work().menu.meals.entries[1][0].quantity, 0);
    EXPECT_EQ(screen_text(21, 39, 3), "95 ");  // the apple alone
    scenario_keys({"ENTER", "SPACE"});
    EXPECT_EQ(screen_text(16, 25, 9), "         ");  // the bread's line shows the 0 the totals count
    EXPECT_EQ(screen_text(10, 39, 3), "95 ");
}

}  // namespace
