// The menu and recipe reports byte for byte, their totals made from the lines, and the page breaks of a
// long menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "documents/documents.h"
#include "plan/entry_blocks.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "platform/printer.h"
#include "reports/menu_report.h"
#include "reports/recipe_report.h"
#include "reports_scenario.h"
#include "support/day_work_fixture.h"

namespace {

const std::string blank(9, ' ');
const std::string end = "\r\n";

// A line of a menu column or of the recipe: a food's name, quantity, measure and calories per measure.
MealEntry food(const char* name, int16_t quantity, const char* measure, uint32_t calories) {
    MealEntry entry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    std::snprintf(entry.measure, sizeof entry.measure, "%s", measure);
    entry.quantity = quantity;
    entry.calories = calories;
    return entry;
}

void put_menu_line(int line, int column, const MealEntry& entry) {
    test_work().menu.meals.entries[line][column] = entry;
    if (test_work().menu.meals.last_line[column] < line) test_work().menu.meals.last_line[column] = static_cast<int16_t>(line);
}

std::string printed(int16_t (*report)()) {
    EXPECT_EQ(report(), 0);
    EXPECT_EQ(printer_end_report(0), printer_ready);
    return file_text("lpt1.prn");
}

class MenuReport : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        test_work().menu.meals = MenuMeals{};
        test_work().menu.totals = MealTotals{};
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", "MONDAY");
    }
};

TEST_F(MenuReport, TotalsMealsAndLinesAsPrinted) {
    MealEntry apple = food("Apple", 150, "each", 8000);
    apple.eu[2] = 100;
    MealEntry milk = food("Milk, skim", 100, "cup", 8600);
    milk.eu[0] = 100;
    milk.protein = 800;
    milk.carbohydrate = 1200;
    MealEntry bread = food("Bread", 200, "slice", 7000);
    bread.eu[3] = 100;
    bread.protein = 200;
    bread.carbohydrate = 1500;
    put_menu_line(0, 0, apple);
    put_menu_line(1, 0, milk);
    put_menu_line(0, 2, bread);
    // The seventh column belongs to no meal and is no part of the day's calories.
    put_menu_line(0, 6, food("Extra", 100, "each", 1000));
    // The totals were never computed (a menu just loaded): the report makes them from the lines, and the
    // day's calories are the sum of the meals' Total Cals below (206 + 140).
    std::string expected = "Menu MONDAY  Total Calories: 346" + end + "\n" + end;
    expected += "   Meal     Milk    Vegtbl   Fruit    Bread     Meat     Fat" + end;
    expected += " -------- -------- -------- -------- -------- -------- --------" + end;
    expected += "Breakfast      1.0" + blank + "      1.5" + blank + blank + blank + end;
    expected += "AM Snack " + blank + blank + blank + blank + blank + blank + end;
    expected += "Lunch    " + blank + blank + blank + "      2.0" + blank + blank + end;
    for (const char* label : {"PM Snack ", "Supper   ", "Bedtime  "})
        expected += label + blank + blank + blank + blank + blank + blank + end;
    expected += "Total          1.0" + blank + "      1.5      2.0" + blank + blank + end;
    expected += "\n" + end + "   Meal   Protein    Fat    Carbohyd" + end + " -------- -------- -------- --------" + end;
    expected += "Breakfast      8.0" + blank + "     12.0" + end;
    expected += "AM Snack " + blank + blank + blank + end;
    expected += "Lunch          4.0" + blank + "     30.0" + end;
    for (const char* label : {"PM Snack ", "Supper   ", "Bedtime  "}) expected += label + blank + blank + blank + end;
    expected += "Total         12.0" + blank + "     42.0" + end;
    expected += "\n" + end;
    const std::string heading = "\n" + end + " Item                     Quantity   Measure    Calories" + end +
                                " ----------------------- ---------- ---------- ----------" + end;
    expected += "MEAL: Breakfast" + heading;
    expected += "Apple                           1.5  each            80.0" + end;
    expected += "Milk, skim                      1.0  cup             86.0" + end;
    expected += "\n                  Total Cals: 206" + end + "\n" + end;
    expected += "MEAL: AM Snack  Nothing" + end + "\n" + end;
    // A meal of one item shows its heading, the item and its calories like any other.
    expected += "MEAL: Lunch    " + heading;
    expected += "Bread                           2.0  slice           70.0" + end;
    expected += "\n                  Total Cals: 140" + end + "\n" + end;
    for (const char* label : {"PM Snack ", "Supper   ", "Bedtime  "})
        expected += std::string("MEAL: ") + label + " Nothing" + end + "\n" + end;
    EXPECT_EQ(printed([] { return print_menu_report(test_work().menu); }), expected);
}

// Where the form feeds stand: the meals they come before.
std::string meals_after_form_feeds(const std::string& report) {
    std::string meals;
    for (size_t at = report.find("\f" + end); at != std::string::npos; at = report.find("\f" + end, at + 1))
        meals += report.substr(at + 3, 14) + "|";
    return meals;
}

TEST_F(MenuReport, AFormFeedComesBeforeTheMealThatWouldRunPastTheLastLineOfAPage) {
    // Meals of 30, 11, 50, 8 and 6 lines and an empty one. The counter starts at 22: Breakfast takes it to
    // 55; AM Snack would pass 62 and starts a page, the counter at the heading's 3; Lunch fits (56); PM
    // Snack starts a page; Supper and Bedtime fit.
    const int last_lines[6] = {29, 10, 49, 7, 5, 0};
    for (int meal = 0; meal < 6; ++meal)
        for (int line = 0; line <= last_lines[meal]; ++line) put_menu_line(line, meal, food("Item", 100, "each", 100));
    std::string report = printed([] { return print_menu_report(test_work().menu); });
    EXPECT_EQ(meals_after_form_feeds(report), "MEAL: AM Snack|MEAL: PM Snack|");
    EXPECT_EQ(report.substr(report.size() - 3), "\n" + end);
}

TEST(MenuPageCounter, AMealGoesOnANewPageOnlyWhenItsLastLinePassesTheLastLineOfThePage) {
    const struct {
        int16_t counter, last_line;
        bool form_feed;
        int16_t after;
    } cases[] = {
        {22, 29, false, 55},  // a meal of 30 lines after the totals
        {55, 7, false, 66},   // 62 exactly still fits
        {55, 8, true, 3},     // one more starts a page: the heading's lines only, not the meal's again
        {3, 49, false, 56},   // after a form feed a long meal fits below the heading
        {3, 60, true, 3},     // longer than a page: a page of its own, however often
        {22, 0, false, 26},   // an empty meal takes its four lines
        {66, 0, true, 3},     // a counter already past the page
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.counter) + " + " + std::to_string(test.last_line));
        bool form_feed = !test.form_feed;
        EXPECT_EQ(menu_page_counter(test.counter, test.last_line, form_feed), test.after);
        EXPECT_EQ(form_feed, test.form_feed);
    }
}

TEST_F(MenuReport, TheDayTotalIsTheSumOfTheMealsAsPrinted) {
    // Each meal of 100.5 calories prints Total Cals: 100; the day says 300, not 301 from the lines at once.
    for (int meal = 0; meal < 3; ++meal) put_menu_line(0, meal, food("Half", 50, "each", 20100));
    std::string report = printed([] { return print_menu_report(test_work().menu); });
    EXPECT_EQ(report.substr(0, 32), "Menu MONDAY  Total Calories: 300");
    EXPECT_NE(report.find("Total Cals: 100"), std::string::npos);
}

class RecipeReport : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        test_work().recipe = Recipe{};
        std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "STEW");
    }
};

TEST_F(RecipeReport, TotalsServingsAndLinesAsPrinted) {
    MealEntry beef = food("Stew beef", 100, "cup", 60100);
    beef.eu[4] = 300;
    beef.protein = 2100;
    beef.fat = 900;
    MealEntry potato = food("Potato", 200, "cup", 15000);
    potato.eu[3] = 100;
    potato.protein = 200;
    potato.carbohydrate = 1500;
    test_work().recipe.lines[0] = beef;
    test_work().recipe.lines[1] = potato;
    test_work().recipe.last_line = 1;
    test_work().recipe.servings = 2;
    // 901 calories in 2 servings: 450 a serving. The totals are made from the lines for the report.
    std::string expected = "Recipe STEW  Total Calories: 901  Num Servings: 2  Cal/Serving: 450" + end + "\n" + end;
    expected += "   Milk    Vegtbl   Fruit    Bread     Meat     Fat" + end;
    expected += " -------- -------- -------- -------- -------- --------" + end;
    expected += blank + blank + blank + "      2.0      3.0" + blank + end;
    expected += "\n" + end + " Protein    Fat    Carbohyd" + end + " -------- -------- --------" + end;
    expected += "     25.0      9.0     30.0" + end + "\n" + end;
    expected += "\n" + end + " Item                     Quantity   Measure    Calories" + end;
    expected += " ----------------------- ---------- ---------- ----------" + end;
    expected += "Stew beef                       1.0  cup            601.0" + end;
    expected += "Potato                          2.0  cup            150.0" + end;
    expected += "\n" + end;
    EXPECT_EQ(printed([] { return print_recipe_report(test_work().recipe); }), expected);
}

TEST_F(RecipeReport, OneLineIsAnItemOrNothing) {
    const std::string tail_of_one = "\n" + end + " Item                     Quantity   Measure    Calories" + end +
                                    " ----------------------- ---------- ---------- ----------" + end +
                                    "Salt                            1.0  tsp              0.0" + end + "\n" + end;
    test_work().recipe.lines[0] = food("Salt", 100, "tsp", 1);
    std::string report = printed([] { return print_recipe_report(test_work().recipe); });
    ASSERT_GE(report.size(), tail_of_one.size());
    EXPECT_EQ(report.substr(report.size() - tail_of_one.size()), tail_of_one);
    test_work().recipe = Recipe{};
    printer_reset();
    ASSERT_EQ(std::remove("lpt1.prn"), 0);
    report = printed([] { return print_recipe_report(test_work().recipe); });
    EXPECT_EQ(report.substr(0, 66), "Recipe STEW  Total Calories: 0  Num Servings: 1  Cal/Serving: 0" + end + "\n");
    const std::string tail_of_none = "\n" + end + " Nothing" + end + "\n" + end;
    EXPECT_EQ(report.substr(report.size() - tail_of_none.size()), tail_of_none);
}

}  // namespace
