// The handouts on the shipped food table: plain names, household amounts with the calories of the amount as
// said and totals that are the sums of the lines as printed, the day's nutrients, the diet handout's
// figures after a plan edit and its portion list, the practice file, the shopping list and its CSV.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "documents/documents.h"
#include "fooditems/food_table.h"
#include "nutrition/exchange_groups.h"
#include "nutrition/exchange_values.h"
#include "plan/diet_plan_values.h"
#include "plan/line_list.h"
#include "plan/practice_file.h"
#include "platform/dos_date.h"
#include "platform/printer.h"
#include "reports/handouts.h"
#include "reports/portion_list.h"
#include "reports/print_document.h"
#include "reports/shopping_handout.h"
#include "reports_scenario.h"
#include "screen/video.h"
#include "support/day_work_fixture.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"

namespace {

const std::string end = "\r\n";

class ShippedHandout : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        dos_date_fix({2026, 3, 9});
        for (const char* name : {"items.asc", "itemsptr.dat", "itemsext.asc"})
            ASSERT_TRUE(copy_into_work_dir(shipped_file(name)));
        food_table_forget(food_table);
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", "MONDAY");
        documents[kind_menu].loaded = 1;
    }

    // Puts the foods into the meal with their quantities and looks them up in the table.
    void put_foods(int meal, std::initializer_list<std::pair<const char*, int16_t>> foods) {
        int line = 0;
        for (const auto& food : foods) {
            MealEntry& entry = test_work().menu.meals.entries[line][meal];
            entry = MealEntry{};
            std::snprintf(entry.name, sizeof entry.name, "%s", food.first);
            entry.quantity = food.second;
            test_work().menu.meals.last_line[meal] = static_cast<int16_t>(line++);
        }
        LineList list = meal_line_list(test_work().menu.meals, static_cast<int16_t>(meal));
        look_up_list_lines(&list, 1);
    }

    // The diet RAMOS of a lightly active man of 58, 220 pounds and 69 inches, planned at 1800 calories.
    Diet& plan_ramos() {
        Diet& diet = test_work().diet;
        diet.basis = DietBasis{};
        diet.basis.age = 58;
        diet.basis.sex = 'M';
        diet.basis.weight = 220;
        diet.basis.height = 69;
        diet.basis.activity = 'L';
        diet.basis.input_calories = 1800;
        std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "RAMOS");
        compute_plan_under(diet.plan, 1800, test_work().allocation.tables, exchange_values_original);
        return diet;
    }

    std::string printed(int16_t result) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(printer_end_report(0), printer_ready);
        return file_text("lpt1.prn");
    }
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ShippedHandout, HouseholdAmountsWithTheCaloriesAsSaidAndTotalsOfTheLinesAsPrinted) {
    // 2/3 tbsp of margarine is 2 tsp; 0.06 cup of garlic 1 tbsp (1/16 cup); 0.8 of a baked potato 1 medium;
    // 1.3 oz of cheddar 1 1/4 oz; 0.4 of a medium peach, under a half, by weight in ounces.
    put_foods(0, {{"MARGARINE,REG", 67}, {"GARLIC,RAW", 6}, {"POTATOES,BKD", 80}, {"CHEESE,CHEDDAR", 130},
                  {"PEACHES,RAW", 40}});
    const std::vector<std::string> handout = lines_of(printed(print_menu_handout(test_work(), exchange_values_original)));
    const struct {
        const char* name;
        const char* amount;
        const char* calories;  // of the amount as said: 101 x 2/3, 203 / 16, 161, 114 x 1.25
    } expected[] = {{"Margarine, regular", "2 tsp", "67"},
                    {"Garlic, raw", "1 tbsp", "13"},
                    {"Potatoes, baked, flesh and skin", "1 medium", "161"},
                    {"Cheese, cheddar", "1 1/4 oz", "143"},
                    {"Peaches, raw", "2 oz", ""}};
    const std::regex food_line(R"(^  (.{38}[^ ]*) +(\S.{0,18}?) +([0-9]+)$)");
    int64_t sum = 0;
    size_t found = 0;
    for (const std::string& line : handout) {
        std::smatch match;
        if (!std::regex_match(line, match, food_line) || found >= std::size(expected)) continue;
        std::string name = match[1];
        while (!name.empty() && name.back() == ' ') name.pop_back();
        EXPECT_EQ(name, expected[found].name) << line;
        EXPECT_EQ(match[2].str(), expected[found].amount) << line;
        if (expected[found].calories[0]) {
            EXPECT_EQ(match[3].str(), expected[found].calories) << line;
        }
        sum += std::stoll(match[3]);
        ++found;
    }
    EXPECT_EQ(found, std::size(expected));
    // The meal's calories and the day's are the sum of the calories printed on the lines.
    const std::string calories = "  Calories: " + std::to_string(sum) + " (plan ";
    EXPECT_EQ(std::count_if(handout.begin(), handout.end(), [&](const std::string& line) { return line.rfind(calories, 0) == 0; }), 2);
}

TEST_F(ShippedHandout, TheDaysNutrientsAgainstTheTargetsAndTheFoodsThatLackAValue) {
    test_work().diet.basis.age = 58;
    test_work().diet.basis.sex = 'M';
    test_work().diet.basis.input_calories = 2000;
    // A slice of white bread holds 137 mg of sodium; a food not in the table lacks every value.
    put_foods(0, {{"BREAD,WHT", 200}});
    put_foods(2, {{"BREAD,WHT", 100}, {"NO SUCH FOOD", 100}});
    const std::string handout = printed(print_menu_handout(test_work(), exchange_values_original));
    EXPECT_NE(handout.find("  Sodium: 274 mg   Fibre: 1.6 g" + end), std::string::npos) << handout;
    EXPECT_NE(handout.find("  Sodium: 137 mg, 1 food without a value   Fibre: 0.8 g, 1 food without a value" + end),
              std::string::npos) << handout;
    // The day: every nutrient a line, its target for a man of 58, the share, the mark under it.
    const std::vector<std::string> lines = lines_of(handout);
    auto row = [&](const std::string& name) {
        for (const std::string& line : lines)
            if (line.rfind("  " + name + " ", 0) == 0) return line;
        return std::string();
    };
    EXPECT_EQ(row("Sodium"), "  Sodium        411 mg, 1 food without a value 18 %  at most 2,300 mg (CDRR)");
    EXPECT_EQ(row("Fibre").substr(0, 53), "  Fibre         2.4 g, 1 food without a value   9 %  ");
    EXPECT_NE(row("Fibre").find("at least"), std::string::npos);
    // A target too long for the line goes under the value with its mark.
    EXPECT_NE(handout.find(end + "  Folate        "), std::string::npos);
    EXPECT_NE(handout.find(end + "                reference 400 "), std::string::npos) << handout;
    EXPECT_NE(handout.find("below AI on what is known"), std::string::npos);
    EXPECT_NE(handout.find("Note: Potassium"), std::string::npos);
}

TEST_F(ShippedHandout, DietHandoutMakesTheGramsFromUnitsEditedLastAndTheUnitsFromGrams) {
    Diet& diet = plan_ramos();
    // Breakfast's milk typed over as 3 units: the grams beside them are made from the units, as F6 makes them.
    diet.plan.exchange_units[0][0] = 300;
    diet.plan_edited = PlanEdited::exchange_units;
    DietPlan expected = diet.plan;
    plan_units_to_grams(expected, exchange_values_original);
    const std::string handout = printed(print_diet_handout(test_work(), exchange_values_original));
    char grams[16];
    const int32_t tenths = (expected.pfc_grams[0][0] + 5) / 10;
    std::snprintf(grams, sizeof grams, "%d.%d", tenths / 10, tenths % 10);
    const std::regex breakfast(std::string(R"(\r\n  Breakfast +)") + grams + R"( +[0-9.]+ +[0-9.]+ +[0-9]+\r\n)");
    EXPECT_TRUE(std::regex_search(handout, breakfast)) << grams << handout;
    EXPECT_NE(diet.plan.pfc_grams[0][0], expected.pfc_grams[0][0]);
    // The figure in use and, for an adult, the Mifflin-St Jeor figure beside it.
    EXPECT_NE(handout.find("Calories for the day: 1800   (Mifflin-St Jeor x 1.375 (L): 2486)" + end), std::string::npos)
        << handout;
    // The portion list: the choices of each meal and a few foods with one exchange of each.
    EXPECT_NE(handout.find("Your choices" + end), std::string::npos);
    EXPECT_NE(handout.find("  Milk: 3 at Breakfast"), std::string::npos) << handout;
    EXPECT_NE(handout.find("      1 cup           Milk, nonfat" + end), std::string::npos) << handout;
    EXPECT_NE(handout.find("      1 large         Egg, hard-boiled" + end), std::string::npos) << handout;
}

TEST(PracticeFile, LinesCommentsAndWhatIsRefused) {
    const struct {
        const char* text;
        int result;
        int lines;
        const char* message;
    } cases[] = {
        {"Green Street Dietetics\r\n# a comment\r\n\r\n  Tel. 555 0100\n", 0, 2, ""},
        {"", 0, 0, ""},
        {"a\nb\nc\nd\ne\n", -1, 0, "practice.txt line 5: more than 4 lines"},
        {"name\x01\n", -1, 0, "practice.txt line 1: a control byte"},
        {"0123456789012345678901234567890123456789012345678901234567890\n", -1, 0,
         "practice.txt line 1: longer than 60 characters"},
    };
    for (const auto& c : cases) {
        PracticeDetails details;
        char message[practice_message_size];
        EXPECT_EQ(practice_text_read(c.text, std::strlen(c.text), "practice.txt", details, message, sizeof message), c.result)
            << c.text;
        EXPECT_EQ(details.count, c.lines) << c.text;
        EXPECT_STREQ(message, c.message);
    }
    PracticeDetails details;
    char message[practice_message_size];
    practice_text_read("Green Street\n  Tel. 1\n", 22, "practice.txt", details, message, sizeof message);
    EXPECT_STREQ(details.lines[1], "Tel. 1");
}

int print_over_a_screen() { return ending_code(print_document(test_work())); }

TEST_F(ShippedHandout, ThePracticesLinesOnTheHandoutAndADamagedFileSaidWithNothingPrinted) {
    put_foods(0, {{"BREAD,WHT", 100}});
    test_work().active_document = kind_menu;
    test_work().client_name_asked = true;
    ASSERT_TRUE(write_file("practice.txt", "Green Street Dietetics\r\nTel. 555 0100\r\n"));
    scenario_start(print_over_a_screen);
    scenario_keys({"F7", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    std::string handout = file_text("lpt1.prn");
    EXPECT_NE(handout.find(end + "Green Street Dietetics" + end + "Tel. 555 0100" + end + "-----"), std::string::npos);
    EXPECT_NE(file_text("MONDAY.html").find("<p class=\"practice\">Green Street Dietetics</p>"), std::string::npos);
    // Damaged: said on the message line, and nothing of it printed.
    ASSERT_TRUE(write_file("practice.txt", std::string("Green Street\0\r\n", 15)));
    scenario_start(print_over_a_screen);
    scenario_keys({"F7", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_SHOWN(24, 1, "practice.txt line 1: a control byte");
    const std::string second = file_text("lpt1.prn").substr(handout.size());
    EXPECT_EQ(second.find("Green Street"), std::string::npos);
    EXPECT_EQ(second.substr(0, 16), "Menu for MONDAY ");
}

// The text of `name` with every `from` in it made `to`, of the same length.
std::string with_replaced(const std::string& text, const std::string& from, const std::string& to) {
    std::string changed = text;
    for (size_t at = changed.find(from); at != std::string::npos; at = changed.find(from, at + to.size()))
        changed.replace(at, from.size(), to);
    return changed;
}

TEST_F(ShippedHandout, ThePortionListHasTheFoodsOfEachGroupWithAnythingToChooseAndNoneOfTheOthers) {
    // A quarter exchange for the day rounds up to a half, and is listed; a little less is none, and its
    // group lists no foods on the page or the printout.
    DietPlan plan{};
    plan.exchange_units[plan_total_row][group_milk] = 25;
    plan.exchange_units[plan_total_row][group_vegetable] = 24;
    plan.exchange_units[0][group_meat] = 100;
    plan.exchange_units[plan_total_row][group_meat] = 100;
    PortionList list;
    gather_portion_list(plan, exchange_values_original, list);
    const struct {
        int group;
        bool listed;
        const char* first_food;
    } groups[] = {{group_milk, true, "Milk, nonfat"}, {group_vegetable, false, ""}, {group_fruit, false, ""},
                  {group_meat, true, "Chicken, breast, meat only, roasted"}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.group);
        const PortionGroup& shown = list.groups[group.group];
        EXPECT_EQ(portion_group_listed(shown), group.listed);
        EXPECT_EQ(shown.choices[plan_total_row], plan.exchange_units[plan_total_row][group.group]);
        if (!group.listed) {
            EXPECT_EQ(shown.food_count, 0);
            continue;
        }
        ASSERT_EQ(shown.food_count, portion_foods_most);
        EXPECT_STREQ(shown.foods[0].name, group.first_food);
    }
    EXPECT_EQ(list.groups[group_meat].choices[0], 100);
    // No group with anything to choose: no food is looked up, and a food table that cannot be opened is
    // nothing to say.
    ASSERT_EQ(std::remove("items.asc"), 0);
    food_table_forget(food_table);
    gather_portion_list(DietPlan{}, exchange_values_original, list);
    for (const PortionGroup& shown : list.groups) EXPECT_EQ(shown.food_count, 0);
}

TEST_F(ShippedHandout, EachDietHandoutNamesItsFoodsAsTheSideFileHasThemThenOnPageAndPaperAlike) {
    plan_ramos();
    test_work().active_document = kind_diet;
    test_work().client_name_asked = true;
    const std::string side = file_text("itemsext.asc");
    for (const std::string name : {"Bananas, raw", "Ripe bananas"}) {
        SCOPED_TRACE(name);
        // Changed on disk between two handouts, as by an editor of the side file.
        ASSERT_TRUE(write_file("itemsext.asc", with_replaced(side, "Bananas, raw", name)));
        const size_t printed_before = file_text("lpt1.prn").size();
        scenario_start(print_over_a_screen);
        scenario_keys({"F7", "ENTER"});
        ASSERT_TRUE(scenario_finished());
        const std::string handout = file_text("lpt1.prn").substr(printed_before);
        const std::string page = file_text("RAMOS.html");
        EXPECT_NE(handout.find(name), std::string::npos) << handout;
        EXPECT_NE(page.find("<td>" + name + "</td>"), std::string::npos) << page;
    }
}

TEST_F(ShippedHandout, TheShoppingListOfTheMenuPrintedAsAPageAndItsSpreadsheet) {
    // White bread at Breakfast and at Lunch, added; milk; a food not in the table with the others.
    put_foods(0, {{"BREAD,WHT", 200}, {"MILK,NONFAT", 100}});
    put_foods(2, {{"BREAD,WHT", 100}, {"BANANAS,RAW", 50}, {"A<B> & CO", 100}});
    test_work().active_document = kind_menu;
    scenario_start(print_over_a_screen);
    scenario_keys({"F7", "F7"});
    EXPECT_SHOWN(7, 3, "║   Printing:    Shopping list  F7 - to toggle                ║");
    scenario_keys({"ENTER", "Ann", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Shopping list written to MONDAY-shop.html and MONDAY.csv");
    const std::string list = file_text("lpt1.prn");
    EXPECT_EQ(list.substr(0, 26), "Shopping list for MONDAY  ");
    EXPECT_NE(list.find("For: Ann" + end), std::string::npos);
    // Grouped by the exchange group of the food, in the groups' order, amounts in household terms.
    const size_t milk = list.find("Milk" + end + "  [ ] Milk, nonfat");
    const size_t fruit = list.find("Fruit" + end + "  [ ] Bananas, raw");
    const size_t breads = list.find("Breads" + end + "  [ ] Bread, white");
    const size_t others = list.find("Others" + end);
    EXPECT_NE(milk, std::string::npos) << list;
    EXPECT_LT(milk, fruit);
    EXPECT_LT(fruit, breads);
    EXPECT_LT(breads, others);
    EXPECT_NE(list.find("  [ ] Bread, white                                  3 slices" + end), std::string::npos) << list;
    EXPECT_NE(list.find("  [ ] Bananas, raw                                  1/2 medium" + end), std::string::npos);
    const std::string page = file_text("MONDAY-shop.html");
    EXPECT_EQ(page.substr(0, 15), "<!DOCTYPE html>");
    EXPECT_NE(page.find("<h2>Breads</h2><table><tr><th>Food</th><th>Amount</th></tr><tr><td>Bread, white</td><td>3 slices</td></tr>"),
              std::string::npos) << page;
    EXPECT_NE(page.find("<td>A&lt;b&gt; &amp; co</td><td>1</td>"), std::string::npos);
    for (const char* banned : {"<script", "http:", "https:", "<B>"}) EXPECT_EQ(page.find(banned), std::string::npos) << banned;
    // The spreadsheet: Python's csv module reads a header and a row a line, the nutrients in the last ten
    // columns; a food not in the table has "unknown" there.
    const std::string command = "python3 -c \"import csv,sys\n"
                                "rows=list(csv.reader(open('MONDAY.csv',newline='',encoding='utf-8'),strict=True))\n"
                                "out=open('rows.txt','w')\n"
                                "for r in rows: out.write('|'.join([str(len(r)), r[1], r[2], r[3]] + r[16:])+'\\\\n')\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> rows = lines_of(file_text("rows.txt"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "26|Meal|Food|Quantity|Fibre g|Sugars g|Saturated fat g|Cholesterol mg|Sodium mg|Potassium mg|"
                       "Phosphorus mg|Calcium mg|Iron mg|Folate ug");
    EXPECT_EQ(rows[1].substr(0, 36), "26|Breakfast|BREAD,WHT|2|1.6|2.8|0.4");
    EXPECT_NE(rows[1].find("|274|"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[5], "26|Lunch|A<B> & CO|1|unknown|unknown|unknown|unknown|unknown|unknown|unknown|unknown|unknown|unknown");
}

}  // namespace

namespace {

ino_t inode_of(const char* name) {
    struct stat status {};
    return stat(name, &status) == 0 ? status.st_ino : 0;
}

TEST_F(ShippedHandout, APageThatHoldsTheSameBytesIsNotWrittenAgainAndAChangedOneIsReplacedWhole) {
    put_foods(0, {{"BREAD,WHT", 100}});
    char name[32];
    ASSERT_EQ(write_handout_page(test_work(), kind_menu, exchange_values_original, name, sizeof name), 0);
    const std::string first = file_text("MONDAY.html");
    const ino_t written = inode_of("MONDAY.html");
    ASSERT_NE(written, 0u);
    ASSERT_EQ(write_handout_page(test_work(), kind_menu, exchange_values_original, name, sizeof name), 0);
    EXPECT_EQ(inode_of("MONDAY.html"), written);
    put_foods(0, {{"BREAD,WHT", 200}});
    ASSERT_EQ(write_handout_page(test_work(), kind_menu, exchange_values_original, name, sizeof name), 0);
    EXPECT_NE(inode_of("MONDAY.html"), written);
    EXPECT_NE(file_text("MONDAY.html"), first);
    EXPECT_NE(file_text("MONDAY.html").find("<td>2 slices</td>"), std::string::npos);
}

}  // namespace

namespace {

// A menu file of one meal: its column, last line, and each line's 20-byte name and quantity word.
std::string one_meal_menu_file(int16_t column, const char* name, int16_t quantity) {
    auto word = [](int16_t value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; };
    std::string line(20, '\0');
    std::memcpy(&line[0], name, std::strlen(name));
    return word(column) + word(0) + line + word(quantity);
}

TEST_F(ShippedHandout, TheShoppingListCoversTheDaysMarkedOnTheWeekScreenTheOpenMenuAsOnScreen) {
    // MONDAY open with two slices of bread (one more than it was saved with); TUESDAY saved with one.
    ASSERT_TRUE(write_file("MONDAY.mn", one_meal_menu_file(0, "BREAD,WHT", 100)));
    ASSERT_TRUE(write_file("TUESDAY.mn", one_meal_menu_file(2, "BREAD,WHT", 100)));
    put_foods(0, {{"BREAD,WHT", 200}});
    std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "RAMOS");
    documents[kind_diet].loaded = 1;
    WeekMarks& marks = test_work().week_marks;
    week_marks_for_diet(marks, "RAMOS");
    week_marks_list(marks, {"MONDAY", "TUESDAY"});
    std::vector<MenuLines> menus = shopping_menus(test_work());
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].document.meals.entries[0][0].quantity, 200);
    EXPECT_STREQ(menus[1].name, "TUESDAY");
    EXPECT_EQ(menus[1].document.meals.entries[0][2].quantity, 100);

    // Another diet loaded: the marks are not its own, and the list is the menu on screen's.
    std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "OTHER");
    EXPECT_EQ(shopping_menus(test_work()).size(), 1u);
}

}  // namespace
