// The client handouts: amounts in fractions, the menu, diet and recipe handouts byte for byte, and F7 in
// the print box printing the handout and writing its page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <string>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "fooditems/food_table.h"
#include "plan/diet_basis.h"
#include "plan/diet_plan.h"
#include "plan/entry_blocks.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "platform/dos_date.h"
#include "platform/headless/headless.h"
#include "platform/printer.h"
#include "reports/fractions.h"
#include "reports/handout_figures.h"
#include "reports/handouts.h"
#include "reports/print_document.h"
#include "reports_scenario.h"
#include "screen/video.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

// Every expected line ends in CR LF because the tests compare the printer's file byte for byte; a
// bare LF in either place makes a comparison fail.
const std::string end = "\r\n";

// Quantities are hundredths. The cases pin which remainders become fractions: 33 gives 1/3 and
// both 66 and 67 give 2/3, but 34 is already too far off and stays 0.34. A whole part goes in
// front, so 233 reads 2 1/3, and a decimal loses its trailing zero, so 120 reads 1.2.
TEST(AmountText, FractionsWhereAClientReadsThemAndDecimalsElsewhere) {
    const struct {
        uint32_t hundredths;
        const char* text;
    } cases[] = {{0, "0"},       {25, "1/4"},    {33, "1/3"},  {50, "1/2"},  {66, "2/3"},   {67, "2/3"},
                 {75, "3/4"},    {100, "1"},     {150, "1 1/2"}, {233, "2 1/3"}, {120, "1.2"}, {15, "0.15"},
                 {34, "0.34"},   {32745, "327.45"}, {600, "6"}};
    for (const auto& c : cases) {
        char text[16];
        amount_text(c.hundredths, text, sizeof text);
        // The streamed value names the failing case, since all cases share this one line.
        EXPECT_STREQ(text, c.text) << c.hundredths;
    }
}

// Hundredths of a gram are cut to one decimal, and a zero decimal is dropped: 96 becomes 1 and
// 20299 becomes 203. The pair 2435 and 2436 fixes the rounding edge, with the exact half going
// down to 24.3 and the next value up to 24.4.
TEST(GramsText, RoundedAsTheScreensAndReportsShowTheSameFigure) {
    const struct {
        uint32_t hundredths;
        const char* text;
    } cases[] = {{0, "0"}, {4, "0"}, {96, "1"}, {4050, "40.5"}, {2435, "24.3"}, {2436, "24.4"}, {5419, "54.2"},
                 {20300, "203"}, {20299, "203"}};
    for (const auto& c : cases) {
        char text[16];
        grams_text(c.hundredths, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.hundredths;
    }
}

// Quantity, calories, units and carbohydrate are in hundredths, and the last three are for one
// measure, so a quantity of 50 with 10500 calories stands for 52.5 calories. The group is the
// exchange column: 0 milk, 1 vegetable, 2 fruit, 3 bread, 4 meat, 5 fat.
MealEntry food(const char* name, int16_t quantity, const char* measure, uint32_t calories, int group, uint16_t units,
               int32_t carbohydrate) {
    // The braces zero all the other fields, so protein, fat and the remaining exchange groups
    // count as nothing unless a test sets them afterwards.
    MealEntry entry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    std::snprintf(entry.measure, sizeof entry.measure, "%s", measure);
    entry.quantity = quantity;
    entry.calories = calories;
    entry.eu[group] = units;
    entry.carbohydrate = carbohydrate;
    return entry;
}

// Columns are the meals of the day, 0 for Breakfast to 5 for Bedtime.
void put_menu_line(int line, int column, const MealEntry& entry) {
    test_work().menu.meals.entries[line][column] = entry;
    // The last line only moves up, so lines may be put in any order and a skipped one stays inside
    // the meal as an empty line. Overwriting a lower line leaves the meal's length alone.
    if (test_work().menu.meals.last_line[column] < line) test_work().menu.meals.last_line[column] = static_cast<int16_t>(line);
}

class Handout : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // The title line carries today's date, so it is pinned here; title_line spells out the
        // same day and the two must change together.
        dos_date_fix({2026, 3, 9});
        // Menu, totals and recipe belong to the shared day's work, so they are emptied before each
        // test, or lines put by an earlier one could turn up in the expected text.
        test_work().menu.meals = MenuMeals{};
        test_work().menu.totals = MealTotals{};
        test_work().recipe = Recipe{};
    }

    // The diet JANE: 1800 calories; Breakfast a milk, a fruit and a bread, Lunch two breads, Supper three meats.
    void load_diet() {
        reset_document(kind_diet);
        std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "JANE");
        documents[kind_diet].loaded = 1;
        // The two calorie figures differ on purpose of the check: the handouts are expected to
        // show 1800, so one that took the suggested 2100 would fail.
        test_work().diet.basis.input_calories = 1800;
        test_work().diet.basis.suggested_calories = 2100;
        // A reference to the plan's own table, not a copy, so the assignments below change the
        // diet itself. Rows 0 to 5 are the meals, row 6 is the day, and units are hundredths of an
        // exchange.
        uint16_t(&units)[7][6] = test_work().diet.plan.exchange_units;
        units[0][0] = units[0][2] = units[0][3] = 100;
        units[2][3] = 200;
        units[4][4] = 300;
        // The day's row is filled by hand and must stay the sum of the meals: bread is 100 at
        // Breakfast plus 200 at Lunch, hence 300.
        units[6][0] = units[6][2] = 100;
        units[6][3] = units[6][4] = 300;
        // Gram columns are protein, fat and carbohydrate, in hundredths, with row 6 again the day:
        // 4200 and 3000 of carbohydrate make the 7200 set below.
        test_work().diet.plan.pfc_grams[0][2] = 4200;
        test_work().diet.plan.pfc_grams[2][2] = 3000;
        test_work().diet.plan.pfc_grams[4][0] = 2100;
        test_work().diet.plan.pfc_grams[4][1] = 900;
        test_work().diet.plan.pfc_grams[6][0] = 2100;
        test_work().diet.plan.pfc_grams[6][1] = 900;
        test_work().diet.plan.pfc_grams[6][2] = 7200;
    }

    // The menu MONDAY: half a banana (105 calories a measure), a cup of milk and 1 1/3 cups of oat bran for
    // Breakfast; for Lunch two slices of bread, an empty line and 1.2 cups of tea. Nothing else.
    void load_menu() {
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", "MONDAY");
        documents[kind_menu].loaded = 1;
        // Two fruit units for a whole banana, so the half eaten comes to exactly the one fruit
        // exchange planned for Breakfast.
        put_menu_line(0, 0, food("BANANAS,RAW", 50, "medium", 10500, 2, 200, 2700));
        put_menu_line(1, 0, food("MILK,SKIM", 100, "cup", 8600, 0, 100, 1200));
        put_menu_line(2, 0, food("OAT BRAN", 133, "cup", 6600, 3, 100, 1500));
        put_menu_line(0, 2, food("BREAD", 200, "slice", 7000, 3, 100, 1500));
        put_menu_line(2, 2, food("TEA", 120, "cup", 200, 0, 0, 0));
    }

    // Takes a plain function pointer, so callers pass lambdas without captures that reach the data
    // through test_work(). The report is ended before the file is read, and a failed step is
    // recorded without stopping the test, as EXPECT must be used in a function that returns a
    // value.
    std::string printed(int16_t (*handout)()) {
        EXPECT_EQ(handout(), 0);
        EXPECT_EQ(printer_end_report(0), printer_ready);
        return file_text("lpt1.prn");
    }
};

std::string lines(std::initializer_list<const char*> texts) {
    std::string text;
    for (const char* line : texts) text += std::string(line) + end;
    return text;
}

const std::string rule = "------------------------------------------------------------------------------";

// The first line of a handout: its title, and the date ending at column 78.
std::string title_line(const std::string& title) {
    const std::string date = "9 March 2026";
    // The padding is 78 less both lengths: "Menu for MONDAY" has 15 characters and the date 12, so
    // 51 spaces go between. A title over 66 characters would make the unsigned subtraction wrap
    // round.
    return title + std::string(78 - date.size() - title.size(), ' ') + date + end;
}

TEST_F(Handout, MenuHandoutAsPrinted) {
    load_diet();
    load_menu();
    // Calories of the quantity (a half banana is 52), carbohydrate per meal, planned beside the menu's
    // exchanges; AM Snack, PM Snack and Bedtime hold nothing and plan nothing and are left out.
    std::string expected = title_line("Menu for MONDAY");
    expected += "Diet: JANE" + end + rule + end + end;
    // Rows round halves up, and totals add the rounded figures: 53 + 86 + 88 is 227, Lunch 140 + 3
    // is 143, and the day 370. Tea stored as 1.2 cups is shown as 1 1/4, and its calories follow
    // the shown amount, 2.5 giving 3. Exchanges go to the nearest half: 1.33 bread reads 1 1/2 and
    // the day's 3.33 reads 3 1/2. Planned calories come from exchanges, such as two breads at 70,
    // but the day's plan is the diet's 1800, not the meals' sum.
    expected += lines({
        "Breakfast",
        "  Food                                    Amount              Calories",
        "  Bananas, raw                            1/2 medium                53",
        "  Milk, skim                              1 cup                     86",
        "  Oat bran                                1 1/3 cups                88",
        "  Calories: 227 (plan 190)   Carbohydrate: 45.5 g (plan 42 g)",
        "  Sodium: unknown   Fibre: unknown",
        "  Exchanges             Milk Vegetable     Fruit     Bread      Meat       Fat",
        "    Planned                1         -         1         1         -         -",
        "    In this menu           1         -         1     1 1/2         -         -",
        "",
        "Lunch",
        "  Food                                    Amount              Calories",
        "  Bread                                   2 slices                 140",
        "  Tea                                     1 1/4 cups                 3",
        "  Calories: 143 (plan 140)   Carbohydrate: 30 g (plan 30 g)",
        "  Sodium: unknown   Fibre: unknown",
        "  Exchanges             Milk Vegetable     Fruit     Bread      Meat       Fat",
        "    Planned                -         -         -         2         -         -",
        "    In this menu           -         -         -         2         -         -",
        "",
        "Supper",
        "  No foods in this meal.",
        "  Calories: 0 (plan 165)   Carbohydrate: 0 g (plan 0 g)",
        "  Exchanges             Milk Vegetable     Fruit     Bread      Meat       Fat",
        "    Planned                -         -         -         -         3         -",
        "    In this menu           -         -         -         -         -         -",
        "",
        "The day",
        "  Calories: 370 (plan 1800)   Carbohydrate: 75.5 g (plan 72 g)",
        "  Sodium: unknown   Fibre: unknown",
        "  Exchanges             Milk Vegetable     Fruit     Bread      Meat       Fat",
        "    Planned                1         -         1         3         3         -",
        "    In this menu           1         -         1     3 1/2         -         -",
        "",
    });
    // The day's ten values against the targets follow; JANE has no age or sex, so none has a target.
    expected += lines({"  Nutrient      In this menu                  Share  Target",
                       "  Fibre         unknown                              no target: no age or sex"});
    const std::string handout = printed([] { return print_menu_handout(test_work(), exchange_values_original); });
    // Only the start is compared, up to the length of the expected text, so the rest of the
    // nutrient table may change without breaking this test.
    EXPECT_EQ(handout.substr(0, expected.size()), expected);
}

TEST_F(Handout, ALongMenuHasAFormFeedBeforeTheMealThatWouldRunPastThePage) {
    load_menu();
    // Breakfast of 30 foods takes the page to 42 lines, Lunch of 20 would pass 60.
    for (int line = 0; line < 30; ++line) put_menu_line(line, 0, food("EGG", 100, "large", 7200, 4, 100, 0));
    for (int line = 0; line < 20; ++line) put_menu_line(line, 2, food("RICE", 100, "cup", 20000, 3, 300, 4500));
    std::string handout = printed([] { return print_menu_handout(test_work(), exchange_values_original); });
    size_t feed = handout.find('\f');
    ASSERT_NE(feed, std::string::npos);
    // Eight bytes cover the form feed, its CR LF and the five letters of Lunch, which shows that
    // the break falls right before the meal's heading and not inside a meal.
    EXPECT_EQ(handout.substr(feed, 8), "\f" + end + "Lunch");
    // There is no second form feed, so Lunch and the day's figures after it share the second page.
    EXPECT_EQ(handout.find('\f', feed + 1), std::string::npos);
}

TEST_F(Handout, DietHandoutAsPrinted) {
    load_diet();
    std::string expected = title_line("Diet plan for JANE");
    expected += rule + end + end;
    // Meals without exchanges keep their rows here, unlike in the menu handout, while "Your
    // choices" leaves out groups with no units, so Vegetable and Fat have no sentence. The meals'
    // calories come from exchanges, three meats giving 165, and the day shows the diet's 1800
    // although the meals add up to 495.
    expected += lines({
        "Calories for the day: 1800",
        "",
        "Exchanges per meal",
        "  Meal                  Milk Vegetable     Fruit     Bread      Meat       Fat",
        "  Breakfast                1         -         1         1         -         -",
        "  Morning snack            -         -         -         -         -         -",
        "  Lunch                    -         -         -         2         -         -",
        "  Afternoon snack          -         -         -         -         -         -",
        "  Supper                   -         -         -         -         3         -",
        "  Bedtime                  -         -         -         -         -         -",
        "  The day                  1         -         1         3         3         -",
        "",
        "Grams per meal",
        "  Meal               Protein       Fat  Carbohydrate  Calories",
        "  Breakfast                0         0            42       190",
        "  Morning snack            0         0             0         0",
        "  Lunch                    0         0            30       140",
        "  Afternoon snack          0         0             0         0",
        "  Supper                  21         9             0       165",
        "  Bedtime                  0         0             0         0",
        "  The day                 21         9            72      1800",
        "",
        "Your choices",
        "",
        "  Milk: 1 at Breakfast; 1 a day.",
        "  Fruit: 1 at Breakfast; 1 a day.",
        "  Bread: 1 at Breakfast, 2 at Lunch; 3 a day.",
        "  Meat: 3 at Supper; 3 a day.",
        "",
    });
    EXPECT_EQ(printed([] { return print_diet_handout(test_work(), exchange_values_original); }), expected);
}

TEST_F(Handout, RecipeHandoutAsPrinted) {
    std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "STEW");
    MealEntry beef = food("STEW BEEF", 150, "cup", 60100, 4, 300, 0);
    beef.protein = 2100;
    beef.fat = 900;
    test_work().recipe.lines[0] = beef;
    test_work().recipe.lines[2] = food("POTATO", 75, "cup", 15000, 3, 100, 1500);
    test_work().recipe.last_line = 2;
    test_work().recipe.servings = 3;
    // 901.5 + 112.5 calories in 3 servings; one serving has a third of every total, truncated.
    std::string expected = title_line("Recipe: STEW");
    expected += rule + end + end;
    // The rows round to 902 and 113, and the total is their sum, 1015, not the exact 1014. A
    // serving's carbohydrate is 15 g times 0.75 over 3, which is 3.75 and prints as 3.7, the exact
    // half going down as in grams_text. Its bread is 0.25 of an exchange and goes up to 1/2; its
    // meat is 3 times 1.5 over 3, so 1 1/2.
    expected += lines({
        "Makes 3 servings.",
        "",
        "  Food                                    Amount              Calories",
        "  Stew beef                               1 1/2 cups               902",
        "  Potato                                  3/4 cup                  113",
        "  Calories in all: 1015",
        "",
        "One serving",
        "  One serving is 1/3 of the recipe.",
        "  Calories: 338",
        "  Protein: 10.5 g   Fat: 4.5 g   Carbohydrate: 3.7 g",
        "  Exchanges             Milk Vegetable     Fruit     Bread      Meat       Fat",
        "    One serving            -         -         -       1/2     1 1/2         -",
        "",
    });
    EXPECT_EQ(printed([] { return print_recipe_handout(test_work()); }), expected);
}

// The screen a function leaves under the box, then Print over it.
int print_over_a_screen() {
    put_text("UNDER THE BOX", 5, 10, 0, attribute_body, screen_last_column);
    // The ending is turned into a plain number so that scenario_result can be compared with
    // kind_index of the document printed.
    return ending_code(print_document(test_work()));
}

TEST_F(Handout, F7InThePrintBoxPrintsTheHandoutAndWritesItsPage) {
    load_diet();
    load_menu();
    test_work().active_document = kind_menu;
    scenario_start(print_over_a_screen);
    EXPECT_SHOWN(7, 3, "║   Printing:    Report         F7 - to toggle                ║");
    scenario_keys({"F7"});
    EXPECT_SHOWN(7, 3, "║   Printing:    Handout        F7 - to toggle                ║");
    EXPECT_SHOWN(9, 3, "║   Client:                                  F8 - to change   ║");
    // The port toggle keeps the choice; F7 goes on to the shopping list of a menu, then back to the report.
    scenario_keys({"F6"});
    EXPECT_SHOWN(6, 3, "║   Printing on: LPT2           F6 - to toggle                ║");
    EXPECT_SHOWN(7, 3, "║   Printing:    Handout        F7 - to toggle                ║");
    scenario_keys({"F7"});
    EXPECT_SHOWN(7, 3, "║   Printing:    Shopping list  F7 - to toggle                ║");
    scenario_keys({"F7"});
    EXPECT_SHOWN(7, 3, "║   Printing:    Report         F7 - to toggle                ║");
    EXPECT_SHOWN(9, 3, "║                                                             ║");
    // F6 puts the port back on LPT1, without which the output would not be in lpt1.prn, and F7
    // moves from the report to the handout again.
    scenario_keys({"F6", "F7"});
    // The first handout of the run asks the client's name on row 9; ENTER keeps it and prints.
    scenario_keys({"ENTER"});
    // Still running after ENTER means that the name is being asked; without this check the keys
    // below might be sent to a box that has already closed.
    ASSERT_FALSE(scenario_finished());
    scenario_keys({"Ann O'Neill", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), kind_index(kind_menu));
    EXPECT_STREQ(test_work().client_name, "Ann O'Neill");
    // The text under the box has to be back once it closes, with the message about the written
    // files on row 24.
    EXPECT_SHOWN(5, 10, "UNDER THE BOX");
    EXPECT_SHOWN(24, 1, "Handout page written to MONDAY.html and MONDAY.csv");
    std::string handout = file_text("lpt1.prn");
    // Seventeen characters are the 15 of the title and two of the padding before the date.
    EXPECT_EQ(handout.substr(0, 17), "Menu for MONDAY  ");
    EXPECT_NE(handout.find("Diet: JANE" + end + "For: Ann O'Neill" + end), std::string::npos);
    EXPECT_NE(handout.find("  Bananas, raw                            1/2 medium                53" + end), std::string::npos);
    std::string page = file_text("MONDAY.html");
    EXPECT_EQ(page.substr(0, 15), "<!DOCTYPE html>");
    // The apostrophe is escaped on the page but printed as typed on paper, so the same name is
    // checked in both forms.
    EXPECT_NE(page.find("<p>For: Ann O&#39;Neill</p>"), std::string::npos);
    EXPECT_NE(page.find("<td>Bananas, raw</td><td>1/2 medium</td><td class=\"n\">53</td>"), std::string::npos);
    // A print started again without F7 prints the standard report; the next handout asks no name, shows it
    // on row 9, and F8 offers it again.
    scenario_start(print_over_a_screen);
    scenario_keys({"ENTER"});
    // The port's file grows with each print, so the second one begins where the handout ended.
    // "Menu MONDAY" without "for" is the heading of the standard report.
    EXPECT_EQ(file_text("lpt1.prn").substr(handout.size(), 12), "Menu MONDAY ");
    // The file's size now marks where the next print starts, so the search for the new name cannot
    // match anything printed earlier.
    const size_t printed_before = file_text("lpt1.prn").size();
    scenario_start(print_over_a_screen);
    scenario_keys({"F7"});
    EXPECT_SHOWN(9, 3, "║   Client:      Ann O'Neill                 F8 - to change   ║");
    // X overtypes the first letter of the kept name instead of clearing it, giving Xnn. After F8,
    // ENTER closes the name field and goes back to the box, so a second ENTER is needed to print;
    // the name asked on the way to printing needs just one.
    scenario_keys({"F8", "X", "ENTER"});
    ASSERT_FALSE(scenario_finished());
    EXPECT_SHOWN(9, 3, "║   Client:      Xnn O'Neill                 F8 - to change   ║");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_NE(file_text("lpt1.prn").find("For: Xnn O'Neill", printed_before), std::string::npos);
}

TEST_F(Handout, APageThatCannotBeWrittenIsSaidAndTheHandoutStillPrints) {
    load_menu();
    ASSERT_TRUE(write_file("MONDAY.html", "old page"));
    // Read-only mode makes the write fail, and the old content checked at the end shows that the
    // failed attempt did not empty the file first.
    ASSERT_EQ(chmod("MONDAY.html", 0444), 0);
    test_work().active_document = kind_menu;
    scenario_start(print_over_a_screen);
    // The first ENTER brings up the question for the client's name, and the second accepts it as
    // it stands and prints.
    scenario_keys({"F7", "ENTER", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Can't write MONDAY.html");
    EXPECT_EQ(file_text("MONDAY.html"), "old page");
    EXPECT_EQ(file_text("lpt1.prn").substr(0, 16), "Menu for MONDAY ");
}

TEST_F(Handout, NamesFromFilesAreEscapedOnThePage) {
    std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "SOUP");
    // The name holds each character with a meaning in HTML, then byte 0x82, which is é in the DOS
    // code page and must come out as UTF-8, and a control byte, which must become a space. The
    // measure is escaped too.
    test_work().recipe.lines[0] = food("A<b>&\"'\x82\x01", 100, "<cup>", 100, 0, 0, 0);
    char page_name[32];
    ASSERT_EQ(write_handout_page(test_work(), kind_recipe, exchange_values_original, page_name, sizeof page_name), 0);
    EXPECT_STREQ(page_name, "SOUP.html");
    std::string page = file_text("SOUP.html");
    EXPECT_NE(page.find("<td>A&lt;b&gt;&amp;&quot;&#39;\xC3\xA9 </td><td>1 &lt;cup&gt;</td>"), std::string::npos);
    // A raw tag anywhere on the page fails the test, not just one in the food's own cell.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

// The pages of the fixtures for the page checker (tests/reports/check_handout_pages.py), which runs this
// test with KORVALE_HANDOUT_PAGES naming the directory to put them in.
TEST_F(Handout, PagesForTheChecker) {
    // The shipped table and its side file: the cheddar of the full day and the banana have their plain names
    // and values, the other fixture foods are not in the table and lack every value.
    ASSERT_TRUE(copy_into_work_dir(shipped_file("items.asc")));
    ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsext.asc")));
    ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsptr.dat")));
    // The table is forgotten after the copies are in place, so that lookups from here on use the
    // shipped files and not what was held before.
    food_table_forget(food_table);
    load_diet();
    // Age and sex give the nutrients their targets; with neither set the handout prints "no
    // target" in their place.
    test_work().diet.basis.age = 58;
    test_work().diet.basis.sex = 'M';
    load_menu();
    std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "STEW");
    test_work().recipe.lines[0] = food("STEW BEEF", 150, "cup", 60100, 4, 300, 0);
    // Null when the variable is not set: the pages are then still written and checked in the work
    // directory, but not copied out.
    const char* out = std::getenv("KORVALE_HANDOUT_PAGES");
    // A failed ASSERT leaves only this lambda, not the test, so the remaining pages are still
    // attempted.
    auto write_page = [out](DocumentKind kind) {
        char page_name[32];
        ASSERT_EQ(write_handout_page(test_work(), kind, exchange_values_original, page_name, sizeof page_name), 0);
        if (out) {
            ASSERT_TRUE(write_file(std::string(out) + "/" + page_name, file_text(page_name)));
        }
    };
    for (DocumentKind kind : {kind_diet, kind_menu, kind_recipe}) write_page(kind);
    // A full day, every meal of eight foods, for the browser test: it prints on two pages at most.
    std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", "FULLDAY");
    for (int meal = 0; meal < 6; ++meal)
        for (int line = 0; line < 8; ++line)
            put_menu_line(line, meal, food("CHEESE,CHEDDAR", static_cast<int16_t>(25 * (line + 1)), "oz", 11400, 4, 100, 40));
    write_page(kind_menu);
}

}  // namespace
