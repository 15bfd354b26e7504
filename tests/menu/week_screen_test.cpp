// The week at a glance: the menus recorded for the diet in use read with their figures, sodium and fibre,
// the average of the marked days against the plan, and the screen with no day, one, and more than a page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "documents/document_files.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fooditems/side_file.h"
#include "menu/menu_foods.h"
#include "menu/menu_pairing.h"
#include "menu/week_screen.h"
#include "plan/menu_diets.h"
#include "plan/menu_fixture.h"
#include "plan/week_days.h"
#include "plan/week_marks.h"
#include "platform/headless/headless.h"
#include "screen/video.h"
#include "support/workdir.h"

namespace {

// The side file of the menu foods: sodium and fibre of apples (1 mg, 4.4 g) and bread (150 mg, 0.8 g);
// cheese and milk unknown.
bool write_side_file() {
    std::vector<std::string> records = item_records({"APPLES,RAW,W/SKIN", "BREAD,WHITE", "CHEESE,CHEDDAR", "MILK,WHOLE"}, 0);
    std::string bytes;
    for (size_t record = 0; record < records.size(); ++record) {
        SideFood food{};
        food.plain_name = "";
        for (int i = 0; i < side_value_count; ++i) food.known[i] = record < 2 && (i == side_sodium || i == side_fibre);
        food.values[side_sodium] = record == 0 ? 1 : 150;
        food.values[side_fibre] = record == 0 ? 44 : 8;
        char extension[side_extension_length];
        side_extension_of(food, extension);
        char row[side_row_length];
        side_row_added(records[record].c_str(), extension, row);
        bytes += std::string(row, side_row_length) + "\r\n";
    }
    return write_file(side_file_name, bytes);
}

int save_menu() { return save_document(kind_menu); }
int week() { return week_screen(test_work()) ? 1 : 0; }

class WeekScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(make_work_dir().empty());
        fresh_menu();
        install_document_kind(kind_menu, menu_kind_row(), &test_work().menu, &test_work());
        ASSERT_TRUE(write_menu_foods());
        ASSERT_TRUE(write_side_file());
        std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "RAMOS");
        documents[kind_diet].loaded = 1;
    }
    void TearDown() override { scenario_stop(); }

    // Saves a menu of `lines` (meal, food, quantity) with the diet on screen as it is.
    static void save_menu_of(const char* name, const std::vector<std::tuple<int, const char*, int16_t>>& lines) {
        test_work().menu = Menu{};
        int count[7] = {};
        for (const auto& [meal, food, quantity] : lines) menu_line(count[meal]++, meal, food, quantity);
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", name);
        documents[kind_menu].loaded = 1;
        scenario_start(save_menu);
        scenario_keys({"ENTER"});
        ASSERT_TRUE(scenario_finished());
        documents[kind_menu].loaded = 0;
    }
    // MON two apples; TUE a slice of bread and an apple; WED three slices and a cup of milk; all for
    // RAMOS. FRI an apple, saved with no diet loaded.
    static void three_days() {
        save_menu_of("MON", {{0, "APPLES,RAW,W/SKIN", 200}});
        save_menu_of("TUE", {{2, "BREAD,WHITE", 100}, {4, "APPLES,RAW,W/SKIN", 100}});
        save_menu_of("WED", {{2, "BREAD,WHITE", 300}, {0, "MILK,WHOLE", 100}});
        documents[kind_diet].loaded = 0;
        save_menu_of("FRI", {{0, "APPLES,RAW,W/SKIN", 100}});
        documents[kind_diet].loaded = 1;
    }
    // A plan of 200 calories and 1.9 Fruit, 1.0 Bread a day.
    static void plan() {
        test_work().diet.basis.input_calories = 200;
        test_work().diet.plan.exchange_units[plan_total_row][2] = 190;
        test_work().diet.plan.exchange_units[plan_total_row][3] = 100;
    }
    static std::string row(int16_t at) { return screen_text(at, 0, 80); }
    // A figure's cell of a row: calories from column 11, each exchange group from column 32 (5 wide).
    static std::string calories_cell(int16_t at) { return screen_text(at, 11, 6); }
    static std::string group_cell(int16_t at, int group) { return screen_text(at, static_cast<int16_t>(32 + 5 * group), 5); }
    static std::string sodium_cell(int16_t at) { return screen_text(at, 62, 7); }
    static std::string fibre_cell(int16_t at) { return screen_text(at, 69, 6); }
};

TEST_F(WeekScreen, TheDaysOfTheDietAreReadWithTheirFiguresAndTheOthersAfter) {
    three_days();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read_file(menu_diets_file_name).data()), 40),
              "MON RAMOS\r\nTUE RAMOS\r\nWED RAMOS\r\nFRI *\r\n");
    std::vector<WeekDay> days = week_days(menu_pairings(test_work().pairings), "RAMOS", nullptr);
    ASSERT_EQ(days.size(), 4u);
    const char* names[4] = {"MON", "TUE", "WED", "FRI"};
    const int64_t calories[4] = {190, 175, 240 + 150, 95};
    const int64_t fruit[4] = {380, 190, 0, 190};
    const int64_t bread[4] = {0, 100, 300, 0};
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE(names[day]);
        EXPECT_STREQ(days[static_cast<size_t>(day)].name, names[day]);
        EXPECT_EQ(days[static_cast<size_t>(day)].of_diet, day < 3);
        EXPECT_EQ(days[static_cast<size_t>(day)].figures.figures[week_calories], calories[day]);
        EXPECT_EQ(days[static_cast<size_t>(day)].figures.figures[week_fruit], fruit[day]);
        EXPECT_EQ(days[static_cast<size_t>(day)].figures.figures[week_bread], bread[day]);
    }
    // WED's milk has no sodium: the sum counts the bread's and says a line lacks it.
    EXPECT_EQ(nutrient_sum_tenths(days[2].nutrients, nutrient_sodium), 4500);
    EXPECT_EQ(days[2].nutrients.lacking[nutrient_sodium], 1);
    EXPECT_EQ(nutrient_sum_tenths(days[0].nutrients, nutrient_fibre), 88);
}

TEST_F(WeekScreen, TheAverageOfTheMarkedDaysAgainstThePlan) {
    three_days();
    plan();
    scenario_start(week);
    // Every day of the diet comes marked when first listed; the day of no diet is listed after them.
    EXPECT_EQ(row(3).substr(0, 40), " Week of diet RAMOS: 3 menus, 3 marked  ");
    EXPECT_EQ(row(6).substr(0, 10), " *MON     ");
    EXPECT_EQ(row(9).substr(0, 10), " ~FRI     ");
    EXPECT_EQ(calories_cell(6), "  190 ");
    EXPECT_EQ(group_cell(6, 2), " 3.8+");   // Fruit twice the plan
    EXPECT_EQ(group_cell(8, 2), " 0.0-");
    EXPECT_EQ(calories_cell(8), "  390+");
    EXPECT_EQ(sodium_cell(8), "   450?");
    EXPECT_EQ(fibre_cell(6), "  8.8 ");
    // The average of 190, 175 and 390 calories; of 3.8, 1.9 and 0 Fruit; of 0, 1 and 3 Bread.
    EXPECT_EQ(screen_text(15, 2, 8), "Avg of 3");
    EXPECT_EQ(calories_cell(15), "  252+");
    EXPECT_EQ(group_cell(15, 2), " 1.9 ");
    EXPECT_EQ(group_cell(15, 3), " 1.3+");
    // SPACE takes WED out: the average is of MON and TUE.
    scenario_keys({"DOWN", "DOWN", "SPACE"});
    EXPECT_EQ(row(8).substr(0, 10), "  WED     ");
    EXPECT_EQ(screen_text(15, 2, 8), "Avg of 2");
    EXPECT_EQ(calories_cell(15), "  183 ");
    EXPECT_EQ(group_cell(15, 2), " 2.8+");  // 2.85, shown as every screen shows a remainder of 5
    EXPECT_EQ(test_work().week_marks.menus, (std::vector<std::string>{"MON", "TUE"}));
    // FRI cannot be marked before A adds it to the diet; then it is marked, among the diet's days.
    scenario_keys({"DOWN", "SPACE"});
    EXPECT_EQ(headless_beep_count(), 1);
    scenario_keys({"A"});
    EXPECT_EQ(row(9).substr(0, 10), " *FRI     ");
    EXPECT_EQ(screen_text(15, 2, 8), "Avg of 3");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_EQ(test_work().week_marks.menus, (std::vector<std::string>{"MON", "TUE", "FRI"}));
    // Another diet clears the marks.
    week_marks_for_diet(test_work().week_marks, "OTHER");
    EXPECT_TRUE(test_work().week_marks.menus.empty());
    EXPECT_FALSE(test_work().week_marks.used);
}

TEST_F(WeekScreen, ENTEROpensTheDaysMenu) {
    three_days();
    scenario_start(week);
    scenario_keys({"DOWN", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 1);
    EXPECT_STREQ(documents[kind_menu].name, "TUE");
    EXPECT_EQ(documents[kind_menu].loaded, 1);
    EXPECT_EQ(test_work().menu.meals.entries[0][2].quantity, 100);
}

TEST_F(WeekScreen, NoDayOneDayAndMoreThanAPage) {
    // No day: said, and nothing to mark or open.
    scenario_start(week);
    EXPECT_EQ(row(6).substr(2, 30), "No saved menu is recorded for ");
    scenario_keys({"SPACE", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 2);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());

    save_menu_of("ONE", {{0, "APPLES,RAW,W/SKIN", 100}});
    headless_reset();
    scenario_start(week);
    EXPECT_EQ(row(3).substr(60, 13), "Days 1-1 of 1");
    EXPECT_EQ(screen_text(15, 2, 8), "Avg of 1");
    EXPECT_EQ(calories_cell(15), "   95 ");  // no marks against a plan not computed
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());

    for (int day = 2; day <= 9; ++day) {
        char name[8];
        std::snprintf(name, sizeof name, "DAY%d", day);
        save_menu_of(name, {{0, "BREAD,WHITE", static_cast<int16_t>(100 * day)}});
    }
    test_work().week_marks = WeekMarks{};
    scenario_start(week);
    EXPECT_EQ(row(3).substr(60, 13), "Days 1-7 of 9");
    EXPECT_EQ(row(12).substr(1, 9), "*DAY7    ");
    scenario_keys({"PGDN"});
    EXPECT_EQ(row(3).substr(60, 13), "Days 2-8 of 9");
    scenario_keys({"PGDN"});
    EXPECT_EQ(row(3).substr(60, 13), "Days 3-9 of 9");
    EXPECT_EQ(row(12).substr(1, 9), "*DAY9    ");
    EXPECT_EQ(screen_text(15, 2, 8), "Avg of 9");
    scenario_keys({"PGUP", "PGUP", "ESC"});
    ASSERT_TRUE(scenario_finished());
}

TEST_F(WeekScreen, WithoutADietOrWithARefusedPairingFileItDoesNotOpen) {
    documents[kind_diet].loaded = 0;
    scenario_start(week);
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(screen_text(message_row, 1, 28), "Load a diet first (F1): the ");
    documents[kind_diet].loaded = 1;
    ASSERT_TRUE(write_file(menu_diets_file_name, std::string("MON RAMOS\r\nMON RAMOS\r\n")));
    ASSERT_TRUE(write_file("MON.mn", std::string()));
    scenario_start(week);
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(screen_text(message_row, 1, 40), "menudiet.txt line 2 names menu MON again");
}

}  // namespace
