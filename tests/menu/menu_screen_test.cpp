// Scenarios of the Menu screens: the meal choice screen, the meal screen's layout in both units, typing
// names and quantities, deleting and adding lines, paging, converting, similar names, going back.
#include "menu/menu_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_basis.h"
#include "plan/diet_plan.h"
#include "plan/entry_blocks.h"
#include "menu/menu_foods.h"
#include "plan/menu_fixture.h"
#include "plan/menu_file.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

int run_menu_screen() { return ending_code(menu_screen(test_work())); }

class MenuScreen : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_menu();
        ASSERT_FALSE(make_work_dir().empty());
        ASSERT_TRUE(write_menu_foods());

        test_work().diet.basis.suggested_calories = 1800;
        test_work().diet.plan.exchange_units[2][2] = 130;  // Lunch: 1.3 Fruit, 2.3 Bread
        test_work().diet.plan.exchange_units[2][3] = 230;
        test_work().diet.plan.exchange_units[6][2] = 450;
        std::snprintf(documents[kind_menu].name, sizeof documents[kind_menu].name, "%s", "LUNCH");
        documents[kind_menu].loaded = 1;
        documents[kind_menu].changed = 0;
    }
    void TearDown() override { scenario_stop(); }

    // The Menu function on the meal choice screen, past its help box.
    static void start() {
        // The help box shows on the first entry after menu_screen_reset, so SPACE is needed here.
        // A second start within one test would have no box to close.
        scenario_start(run_menu_screen);
        scenario_keys({"SPACE"});
    }
    // The Menu function on the meal screen of `meal`, past both help boxes.
    static void enter_meal(int meal) {
        start();
        // The highlight starts on Breakfast, meal 0, so the number of DOWN keys is the meal's
        // index: 2 reaches Lunch and 5 Bedtime.
        for (int i = 0; i < meal; ++i) scenario_keys({"DOWN"});
        scenario_keys({"ENTER", "SPACE"});
    }

    // Where the cursor stands in the grid: "row R name" or "row R quantity".
    static std::string place() {
        // The grid's first line is on screen row 15. The bounds are those of the cells between the
        // frame lines, one column wider than the text read by grid_name and grid_quantity.
        // Elsewhere the column number is returned, so a failed check shows where the cursor went.
        CursorState cursor = pc_cursor();
        std::string row = "row " + std::to_string(cursor.row - 15);
        if (cursor.column >= 4 && cursor.column <= 23) return row + " name";
        if (cursor.column >= 25 && cursor.column <= 34) return row + " quantity";
        return row + " column " + std::to_string(cursor.column);
    }

    static std::string grid_name(int row) { return screen_text(15 + row, 4, 19); }
    static std::string grid_quantity(int row) { return screen_text(15 + row, 25, 9); }
    static std::string message() { return screen_text(24, 1, 66); }
    static const MealEntry& line(int at, int meal = 2) { return test_work().menu.meals.entries[at][meal]; }

    // A frame line with blanks after it to the screen's last column.
    static std::string padded(const std::string& text, int length) {
        // Frame characters take three bytes in UTF-8, so the length in bytes would give too few
        // blanks. Bytes of the form 10xxxxxx continue a character and are not counted: "│Total
        // Plan  │" is 24 bytes but 20 characters. The text must not be longer than the length
        // asked for.
        int characters = 0;
        for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
        return text + std::string(static_cast<size_t>(length - characters), ' ');
    }
};

TEST_F(MenuScreen, MealChoiceInBothUnits) {
    menu_line(0, 2, "BREAD", 200).eu[3] = 100;
    test_work().menu.meals.entries[0][2].calories = 8000;
    menu_line(0, 0, "BREAD", 100).calories = 8000;
    start();
    const char* const eu_rows[] = {
        "                   ┌────────┬────────┬────────┬────────┬────────┬────────┐",
        " Menu:     LUNCH   │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │",
        "┌──────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤",
        "│Breakfast   Plan  │        │        │        │        │        │        │",
        "│            Actual│        │        │        │        │        │        │",
        "│AM Snack    Plan  │        │        │        │        │        │        │",
        "│            Actual│        │        │        │        │        │        │",
        "│Lunch       Plan  │        │        │     1.3│     2.3│        │        │",
        "│            Actual│        │        │        │     2.0│        │        │",
    };
    for (int at = 0; at < 9; ++at) EXPECT_EQ(screen_text(3 + at, 3, 75), padded(eu_rows[at], 75)) << "row " << 3 + at;
    EXPECT_EQ(screen_text(18, 3, 20), padded("│Total       Plan  │", 20));
    EXPECT_EQ(screen_text(19, 22, 36), padded("│        │        │        │     2.0", 36));
    EXPECT_EQ(screen_text(20, 3, 20), padded("└──────────────────┴", 20));
    EXPECT_EQ(screen_text(2, 0, 12), "F5-PFC Units");
    EXPECT_EQ(screen_text(21, 4, 40), "Calories     Plan: 1800    Actual: 240  ");
    EXPECT_EQ(screen_attribute(6, 4), 0x71);  // Breakfast highlighted
    EXPECT_EQ(screen_attribute(6, 13), 0x1E);

    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(2, 0, 12), "F5-Ex Units ");
    EXPECT_EQ(screen_text(3, 3, 75), padded("                            ┌────────┬────────┬────────┐", 75));
    EXPECT_EQ(screen_text(4, 22, 56), padded("         │Protein │  Fat   │Carbohyd│", 56));
    EXPECT_EQ(screen_text(5, 3, 75), padded("┌───────────────────────────┼────────┼────────┼────────┤", 75));
    EXPECT_EQ(screen_text(6, 3, 75), padded("│Breakfast   Plan           │        │        │        │", 75));
    EXPECT_EQ(screen_text(7, 3, 75), padded("│            Actual         │        │        │        │", 75));
    EXPECT_EQ(screen_text(18, 3, 75), padded("│Total       Plan           │        │        │        │", 75));
    EXPECT_EQ(screen_text(20, 3, 75), padded("└───────────────────────────┴────────┴────────┴────────┘", 75));
    EXPECT_EQ(test_work().display_form, DisplayForm::pfc_grams);
}

TEST_F(MenuScreen, MealChoiceHelpOnceAndTheHighlightMoves) {
    // The scenario is started directly, because start() would close the help box that is looked at
    // here.
    scenario_start(run_menu_screen);
    EXPECT_EQ(screen_text(15, 13, 53), "║   Use Cursor Keys to HIGHLIGHT Meal to Plan Next. ║");
    EXPECT_EQ(screen_attribute(15, 13), 0x02);
    scenario_keys({"SPACE"});
    // Row 15 is Supper's Actual row, which the box had covered.
    EXPECT_EQ(screen_text(15, 13, 10), "   Actual│");
    scenario_keys({"UP"});  // before Breakfast comes Bedtime
    // Each meal takes two rows from row 6, so Bedtime, meal 5, is at 6 + 2 x 5 = 16. UP wraps
    // round to it from Breakfast, and TAB wraps forward again.
    EXPECT_EQ(screen_attribute(16, 4), 0x71);
    scenario_keys({"TAB"});
    EXPECT_EQ(screen_attribute(6, 4), 0x71);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    // The finished scenario is stopped before another starts. menu_screen_reset is not called in
    // between, so the second start still knows that the help was shown.
    scenario_stop();
    scenario_start(run_menu_screen);
    EXPECT_EQ(screen_attribute(15, 13), 0x1E);  // not again in this run
}

TEST_F(MenuScreen, MealChoiceKeysThatAreNotItsOwn) {
    start();
    scenario_keys({"x"});
    EXPECT_EQ(headless_beep_count(), 1);
    scenario_keys({"END"});
    EXPECT_EQ(headless_beep_count(), 2);
    EXPECT_EQ(screen_attribute(6, 4), 0x71);  // drawn again, Breakfast still highlighted
    // F4 ends the function with a code of its own rather than ended_back, and the screen has to be
    // cleared before it returns.
    scenario_keys({"F4"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 3);
    EXPECT_EQ(screen_text(6, 3, 20), std::string(20, ' '));  // the body cleared on the way out
    EXPECT_EQ(screen_text(2, 0, 26), std::string(26, ' '));  // and the key line with its F5 label
}

TEST_F(MenuScreen, MealScreenInBothUnits) {
    enter_meal(2);
    const char* const eu_rows[] = {
        "                     ┌────────┬────────┬────────┬────────┬────────┬────────┐ ",
        "Menu: LUNCH          │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │ ",
        "┌────────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤ ",
        "│Lunch       Plan    │        │        │     1.3│     2.3│        │        │ ",
        "│            Actual  │        │        │        │        │        │        │ ",
        "├────────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤ ",
        "│                    │        │        │        │        │        │        │ ",
        "├────────────────────┴────────┴────────┴──┬─────┴────────┴────────┴────────┘ ",
        "│Calories    Plan: 213      Actual: 0     │ F6 - Convert SHIFT F8 - By Words ",
        "└─────────────────────────────────────────┘ F8 - Food Names  F7 - Delete Itm ",
        "┌────────────────────┬──────────┬─────────┬─────────────────┬───────────┐ ",
        "│Item (↑↓ PgUp PgDn) │ Quantity │ Measure │ Typical Serving │ Calories  │ ",
        "├────────────────────┼──────────┼─────────┼─────────────────┼───────────┤ ",
        "│                    │          │         │                 │           │ ",
    };
    // Row 2 is left out of the loop because the F5 label fills its columns 0 to 11. The next check
    // compares that row from column 12, dropping nine blanks of the expected text, where bytes and
    // columns are still the same.
    for (int at = 1; at < 14; ++at) EXPECT_EQ(screen_text(2 + at, 3, 77), padded(eu_rows[at], 77)) << "row " << 2 + at;
    EXPECT_EQ(screen_text(2, 12, 68), padded(eu_rows[0], 77).substr(9));
    EXPECT_EQ(screen_text(22, 3, 74), "└────────────────────┴──────────┴─────────┴─────────────────┴───────────┘ ");
    // Here the label names the units now shown, the reverse of the meal choice screen. The two
    // checks after F5 follow the same rule.
    EXPECT_EQ(screen_text(2, 0, 12), "F5-Ex Units ");
    // The cell codes are checked as well as the text: 0x18 and 0x19 are the up and down arrows of
    // the PC character set.
    EXPECT_EQ(screen_char(13, 10), 0x18);
    EXPECT_EQ(screen_char(13, 11), 0x19);
    EXPECT_EQ(place(), "row 0 name");

    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(2, 0, 12), "F5-PFC Units");
    EXPECT_EQ(screen_text(2, 24, 56), padded("┌────────┬────────┬────────┐", 56));
    EXPECT_EQ(screen_text(3, 24, 56), padded("│Protein │  Fat   │Carbohyd│", 56));
    EXPECT_EQ(screen_text(6, 3, 77), padded("│            Actual  │        │        │        │", 77));
    EXPECT_EQ(screen_text(9, 3, 77), padded("├────────────────────┴────────┴────────┴──┬─────┘", 77));
    // The setup gives the diet exchange units only, so the planned calories are 213 in the
    // exchange form but 0 in this one.
    EXPECT_EQ(screen_text(10, 3, 43), "│Calories    Plan: 0        Actual: 0     │");
}

TEST_F(MenuScreen, MealScreenHelpOncePerRun) {
    start();
    scenario_keys({"ENTER"});
    EXPECT_EQ(screen_text(13, 13, 57), "║       Enter Food Name in the Items Column, and        ║");
    EXPECT_EQ(screen_text(21, 13, 57), "║              Press any key to continue...             ║");
    // Any key closes the box. The grid heading on row 13 is then back, and the cursor waits in the
    // first name.
    scenario_keys({"x"});
    EXPECT_EQ(screen_text(13, 3, 22), "│Item (↑↓ PgUp PgDn) │");
    EXPECT_EQ(place(), "row 0 name");
    // ESC goes back to the meal choice screen and ENTER opens the same meal again, this time with
    // no box over row 13.
    scenario_keys({"ESC", "ENTER"});
    EXPECT_EQ(screen_text(13, 3, 22), "│Item (↑↓ PgUp PgDn) │");
}

TEST_F(MenuScreen, ANameIsAppliedBeforeTheCursorMoves) {
    enter_meal(2);
    scenario_keys({"apples", "DOWN"});
    EXPECT_EQ(grid_name(0), "APPLES,RAW,W/SKIN  ");
    EXPECT_EQ(screen_text(15, 37, 8), "medium  ");
    EXPECT_EQ(screen_text(15, 47, 11), "1   medium ");
    EXPECT_EQ(screen_text(15, 65, 10), "      95.0");
    EXPECT_EQ(line(0).quantity, 0);  // a food just entered counts nothing yet
    EXPECT_EQ(test_work().menu.meals.last_line[2], 1);
    EXPECT_EQ(place(), "row 1 name");
    EXPECT_EQ(documents[kind_menu].changed, 1);

    scenario_keys({"UP", "TAB", "1.5", "ENTER"});
    EXPECT_EQ(line(0).quantity, 150);
    EXPECT_EQ(grid_quantity(0), "      1.5");
    EXPECT_EQ(screen_text(6, 43, 8), "     2.8");  // 1.5 of 1.9 Fruit: 2.85 shown as 2.8
    EXPECT_EQ(screen_text(10, 39, 5), "142  ");
    EXPECT_EQ(screen_text(8, 4, 19), "APPLES,RAW,W/SKIN  ");
    EXPECT_EQ(screen_text(8, 43, 8), "     1.9");  // the line's own values
    EXPECT_EQ(place(), "row 0 quantity");
}

TEST_F(MenuScreen, AQuantityPassedThroughKeepsItsHundredths) {
    enter_meal(2);
    // TAB goes back and forth between name and quantity, so the last two only pass through the
    // quantity just entered.
    scenario_keys({"milk", "TAB", "1.25", "TAB", "TAB", "TAB"});
    EXPECT_EQ(line(0).quantity, 125);
    // The field shows 1.2 for a stored 125. Reading the shown text back on the way through would
    // turn it into 120.
    EXPECT_EQ(grid_quantity(0), "      1.2");
    // The mark is cleared so that the next check sees only whether passing through the field
    // counts as a change.
    documents[kind_menu].changed = 0;
    scenario_keys({"TAB", "TAB"});
    EXPECT_EQ(line(0).quantity, 125);
    EXPECT_EQ(documents[kind_menu].changed, 0);
}

TEST_F(MenuScreen, QuantitiesAboveWhatALineHoldsAreHeld) {
    enter_meal(0);
    // 400 would be 40000 hundredths, more than the 32767 that a 16-bit quantity can hold. The
    // limit is stored and the message gives it as 327.67.
    scenario_keys({"bread", "TAB", "400", "ENTER"});
    EXPECT_EQ(line(0, 0).quantity, 32767);
    EXPECT_EQ(grid_quantity(0), "    327.7");
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(message(), padded("Quantity held at 327.67", 66));
    // The edited text is again above the limit, so it is held and sounded a second time. The
    // message outlasts the move made by DOWN and goes with the next key.
    scenario_keys({"HOME", "7", "DOWN"});
    EXPECT_EQ(line(0, 0).quantity, 32767);
    EXPECT_EQ(headless_beep_count(), 2);
    EXPECT_EQ(message(), padded("Quantity held at 327.67", 66));
    scenario_keys({"TAB"});
    EXPECT_EQ(message(), std::string(66, ' '));
}

// A food typed again over the line that holds it keeps the quantity; another food starts at 0.
TEST_F(MenuScreen, RetypingTheFoodALineHoldsKeepsItsQuantity) {
    enter_meal(2);
    scenario_keys({"milk", "TAB", "2", "TAB"});
    ASSERT_STREQ(line(0).name, "MILK,WHOLE");
    ASSERT_EQ(line(0).quantity, 200);
    // The name typed over the line's own, the rest of it deleted.
    scenario_keys({"milk", "DEL", "DEL", "DEL", "DEL", "DEL", "DEL", "ENTER"});
    EXPECT_STREQ(line(0).name, "MILK,WHOLE");
    EXPECT_EQ(line(0).quantity, 200);
    EXPECT_EQ(grid_quantity(0), "      2.0");
    // The meal's calories confirm the kept quantity: 2.0 cups at 150 calories each.
    EXPECT_EQ(screen_text(10, 39, 5), "300  ");
    // Typing replaces characters in place. "bread" covers five of the ten in MILK,WHOLE, and five
    // DEL keys remove the rest.
    scenario_keys({"bread", "DEL", "DEL", "DEL", "DEL", "DEL", "ENTER"});
    EXPECT_STREQ(line(0).name, "BREAD,WHITE");
    EXPECT_EQ(line(0).quantity, 0);
}

TEST_F(MenuScreen, ANameNotFoundStaysWithTheMessage) {
    enter_meal(1);
    scenario_keys({"M&M'S,PEANUT", "ENTER"});
    // A name without a match is kept as typed, with no food values, so it can still be corrected
    // or searched for.
    EXPECT_EQ(screen_text(24, 1, 79), "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)");
    EXPECT_EQ(screen_attribute(24, 1), 0x74);
    EXPECT_STREQ(line(0, 1).name, "M&M'S,PEANUT");
    EXPECT_EQ(line(0, 1).calories, 0u);
    scenario_keys({"TAB"});
    EXPECT_EQ(message(), std::string(66, ' '));  // the next key clears it
}

TEST_F(MenuScreen, BlankingANameDeletesTheLineButNotTheLast) {
    menu_line(0, 2, "A", 100);
    menu_line(1, 2, "B", 200);
    menu_line(2, 2, "C", 300);
    enter_meal(2);
    scenario_keys({"SPACE", "ENTER"});
    EXPECT_EQ(grid_name(0), "B                  ");
    EXPECT_EQ(grid_name(1), "C                  ");
    EXPECT_EQ(grid_name(2), std::string(19, ' '));
    EXPECT_EQ(test_work().menu.meals.last_line[2], 1);
    EXPECT_EQ(message(), std::string(66, ' '));

    scenario_keys({"DOWN", "SPACE", "ENTER"});
    EXPECT_EQ(test_work().menu.meals.last_line[2], 1);
    EXPECT_STREQ(line(1).name, " ");
    EXPECT_EQ(line(1).quantity, 0);
    EXPECT_EQ(screen_text(24, 1, 79), "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)");
}

TEST_F(MenuScreen, F7DeletesAnyLineButTheLast) {
    menu_line(0, 2, "A", 100);
    menu_line(1, 2, "B", 200);
    enter_meal(2);
    scenario_keys({"DOWN", "F7"});
    EXPECT_EQ(test_work().menu.meals.last_line[2], 1);
    EXPECT_EQ(grid_name(1), "B                  ");
    EXPECT_EQ(documents[kind_menu].changed, 0);
    scenario_keys({"UP", "TAB", "F7"});
    EXPECT_EQ(test_work().menu.meals.last_line[2], 0);
    EXPECT_EQ(grid_name(0), "B                  ");
    EXPECT_EQ(place(), "row 0 quantity");
    EXPECT_EQ(documents[kind_menu].changed, 1);
}

TEST_F(MenuScreen, DownAddsLinesUpToFifty) {
    enter_meal(3);
    scenario_keys({"UP"});
    EXPECT_EQ(message(), "At top of item list...                                            ");
    for (int i = 0; i < 49; ++i) scenario_keys({"DOWN"});
    EXPECT_EQ(test_work().menu.meals.last_line[3], 49);
    EXPECT_EQ(place(), "row 6 name");
    EXPECT_EQ(message(), std::string(66, ' '));
    scenario_keys({"DOWN"});
    EXPECT_EQ(message(), "Max of 50 items/meal...                                           ");
    EXPECT_EQ(test_work().menu.meals.last_line[3], 49);
    EXPECT_EQ(place(), "row 6 name");
}

TEST_F(MenuScreen, PagingStaysWithinTheLines) {
    // Each name carries its line's index, so the text in a grid row tells where the page starts.
    for (int at = 0; at < 50; ++at) menu_line(at, 4, ("L" + std::to_string(at)).c_str(), 100);
    enter_meal(4);
    scenario_keys({"C-END"});
    EXPECT_EQ(grid_name(6), "L49                ");
    EXPECT_EQ(place(), "row 6 name");
    scenario_keys({"C-PGUP", "PGDN"});
    EXPECT_EQ(grid_name(0), "L43                ");
    EXPECT_EQ(grid_name(6), "L49                ");
    EXPECT_EQ(place(), "row 0 name");
    // A page down moves by six, not seven: the line last seen at the bottom, L6, becomes the top
    // one.
    scenario_keys({"C-HOME", "PGDN", "C-PGDN"});
    EXPECT_EQ(grid_name(0), "L6                 ");
    EXPECT_EQ(place(), "row 6 name");
}

TEST_F(MenuScreen, PgDnBeyondTheEndShowsTheLastSevenLines) {
    for (int at = 0; at < 9; ++at) menu_line(at, 5, ("L" + std::to_string(at)).c_str(), 100);
    enter_meal(5);
    scenario_keys({"DOWN", "DOWN", "DOWN", "PGDN"});
    EXPECT_EQ(grid_name(0), "L2                 ");
    EXPECT_EQ(grid_name(6), "L8                 ");
    EXPECT_EQ(place(), "row 6 name");
    scenario_keys({"PGUP"});
    EXPECT_EQ(grid_name(0), "L0                 ");
    EXPECT_EQ(place(), "row 0 name");
}

TEST_F(MenuScreen, ConversionEndedWithTabConvertsAndMovesOn) {
    enter_meal(2);
    scenario_keys({"milk", "F6"});
    EXPECT_EQ(screen_text(4, 52, 25), "Conversion from Measures:");
    EXPECT_EQ(screen_text(9, 54, 4), "cup ");
    EXPECT_EQ(screen_text(23, 1, 52), "Please enter one of listed values, or ESC to exit...");
    scenario_keys({"pint", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 0);
    scenario_keys({"ENTER"});
    EXPECT_EQ(headless_beep_count(), 0);  // an empty amount: asked no more, nothing changes
    EXPECT_EQ(line(0).quantity, 0);
    scenario_keys({"F6", "cubit", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 1);  // a unit unknown: asked again, the reason said
    EXPECT_EQ(screen_text(24, 1, 78), padded("Unit cubit unknown: g, oz, lb, tsp, tbsp, fl oz, cup, pint, quart, liter", 78));
    scenario_keys({"tbsp", "ENTER", "3", "TAB"});
    EXPECT_EQ(line(0).quantity, 18);
    EXPECT_EQ(grid_quantity(0), "       .2");  // the quantity field being edited, without its leading zero
    EXPECT_EQ(place(), "row 0 quantity");
    EXPECT_EQ(screen_text(3, 51, 28), "│ Bread  │ Meat   │ Fat    │");  // the box is gone
    EXPECT_EQ(screen_text(23, 1, 52), std::string(52, ' '));
    EXPECT_EQ(documents[kind_menu].changed, 1);
}

TEST_F(MenuScreen, AnEmptyQuantityHasTheCursorInsideItsField) {
    enter_meal(2);
    scenario_keys({"TAB"});
    EXPECT_EQ(pc_cursor().row, 15);
    // The column is compared exactly because place() would also accept 34, the blank cell before
    // the grid line.
    EXPECT_EQ(pc_cursor().column, 33);  // the field's last cell, not the grid line after it
}

TEST_F(MenuScreen, ANameTypedShowsItsFoodUnderTheBoxItsKeyOpens) {
    enter_meal(2);
    scenario_keys({"bread", "F6"});
    EXPECT_EQ(screen_text(6, 54, 3), "g  ");  // a slice converts by the grams of one
    EXPECT_EQ(screen_text(10, 53, 23), "by the grams of a slice");
    EXPECT_EQ(screen_text(15, 4, 19), "BREAD,WHITE        ");
    EXPECT_EQ(screen_text(15, 37, 8), "slice   ");
    scenario_keys({"ESC"});
}

TEST_F(MenuScreen, ConversionHoldsAResultTooLargeAndRefusesALineWithoutUnits) {
    enter_meal(2);
    std::string frame = screen_text(4, 49, 31);
    scenario_keys({"F6"});
    EXPECT_EQ(message(), padded("No conversion available.", 66));  // an empty line: no box, no 16.0
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(screen_text(4, 49, 31), frame);
    EXPECT_EQ(line(0).quantity, 0);
    EXPECT_EQ(place(), "row 0 name");

    scenario_keys({"cheese", "F6", "lbs", "ENTER", "300", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 2);  // 300 lbs are 4800 oz
    EXPECT_EQ(message(), padded("Quantity held at 327.67", 66));
    EXPECT_EQ(line(0).quantity, 32767);
    scenario_keys({"DOWN", "milk", "F6", "", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 3);  // a blank unit is no unit
    scenario_keys({"tsp", "ENTER", "400", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 3);  // 400 teaspoons are 8.33 cups, whatever a line holds of teaspoons
    EXPECT_EQ(line(1).quantity, 833);
    EXPECT_EQ(message(), std::string(66, ' '));
    scenario_keys({"DOWN", "bread", "F6", "tbsp", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 4);  // a slice has no volume
    EXPECT_EQ(screen_text(24, 1, 78), padded("A food counted by the slice has no volume: type its weight in g, oz or lb", 78));
    scenario_keys({"ESC"});
    EXPECT_EQ(line(2).quantity, 0);
    EXPECT_EQ(place(), "row 2 name");
}

// F6 by weight through the grams of one measure (245 g a cup, a slice and a medium here), and "oz" an
// ounce of weight for a cup food, "fl oz" of volume.
TEST_F(MenuScreen, ConversionByWeightForACupACountAndASliceFood) {
    enter_meal(2);
    struct Case {
        const char* food;
        const char* unit;
        const char* amount;
        int16_t quantity;
    } cases[] = {
        {"milk", "grams", "122.5", 50},   // half the cup's 245 g
        {"milk", "oz", "3", 35},          // 84.75 g of 245 g
        {"milk", "fl oz", "4", 50},       // by volume: half a cup
        {"apples", "g", "1 1/2", 1},      // 1.5 g of a 245 g medium apple, to the hundredth
        {"apples", "lb", "1/2", 92},      // 226 g
        {"bread", "g", "49", 20},
    };
    int line_at = 0;
    for (const Case& c : cases) {
        scenario_keys({c.food, "F6", c.unit, "ENTER", c.amount, "ENTER"});
        EXPECT_EQ(line(line_at).quantity, c.quantity) << c.food << " " << c.amount << " " << c.unit;
        scenario_keys({"DOWN"});
        if (place() != "row " + std::to_string(line_at + 1) + " name") scenario_keys({"S-TAB"});
        ++line_at;
    }
    EXPECT_EQ(headless_beep_count(), 0);
}

// Typed straight into the quantity field: a unit, fractions, the food's own measure; refusals keep the
// quantity and say why; a quantity typed is applied even when it reads as it was shown.
TEST_F(MenuScreen, QuantitiesTypedWithUnitsAndFractions) {
    enter_meal(2);
    scenario_keys({"cheese", "TAB", "85 g", "ENTER"});
    EXPECT_EQ(line(0).quantity, 300);  // 85 g of the 28.25 g ounce, as the table converts weights
    scenario_keys({"HOME", "1 1/2", "ENTER"});
    EXPECT_EQ(line(0).quantity, 150);
    scenario_keys({"DOWN", "S-TAB", "milk", "TAB", "2 tbsp", "ENTER"});
    EXPECT_EQ(line(1).quantity, 12);
    scenario_keys({"HOME", "3 oz", "ENTER"});
    EXPECT_EQ(line(1).quantity, 35);  // weight ounces through the cup's 245 g
    scenario_keys({"HOME", "1/2 cup", "ENTER"});
    EXPECT_EQ(line(1).quantity, 50);
    EXPECT_EQ(headless_beep_count(), 0);

    struct Refusal {
        const char* text;
        const char* message;
    } refusals[] = {
        {"2 tbsp", "A food counted by the medium has no volume: type its weight in g, oz or lb"},
        {"1/0", "Nothing to divide by: the number under the bar is 0"},
        {"2 cubit", "Unit cubit unknown: g, oz, lb, tsp, tbsp, fl oz, cup, pint, quart, liter"},
    };
    scenario_keys({"DOWN", "S-TAB", "apples", "TAB", "1/2", "ENTER"});
    EXPECT_EQ(line(2).quantity, 50);
    int beeps = 0;
    for (const Refusal& r : refusals) {
        scenario_keys({"HOME", r.text, "ENTER"});
        EXPECT_EQ(line(2).quantity, 50) << r.text;
        EXPECT_EQ(headless_beep_count(), ++beeps) << r.text;
        EXPECT_EQ(screen_text(24, 1, 78), padded(r.message, 78)) << r.text;
    }

    // 0.18 is shown 0.2: typing .2 over it makes it 0.20.
    scenario_keys({"HOME", ".18", "ENTER"});
    EXPECT_EQ(line(2).quantity, 18);
    EXPECT_EQ(grid_quantity(2), "       .2");
    scenario_keys({"HOME", ".2", "ENTER"});
    EXPECT_EQ(line(2).quantity, 20);
}

TEST_F(MenuScreen, SimilarNamesGiveTheTablesSpelling) {
    enter_meal(2);
    scenario_keys({"BRAED", "ENTER"});
    EXPECT_EQ(screen_text(24, 1, 79), "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)");
    // F8 is pressed in the quantity column after a 2 was entered. The food chosen replaces a name
    // that was not its own, so the quantity goes back to 0 and the cursor returns to the name.
    scenario_keys({"TAB", "2", "F8"});
    scenario_keys({"ENTER"});
    EXPECT_STREQ(line(0).name, "BREAD,WHITE");
    EXPECT_EQ(line(0).quantity, 0);
    EXPECT_EQ(grid_name(0), "BREAD,WHITE        ");
    EXPECT_EQ(place(), "row 0 name");
}

TEST_F(MenuScreen, FunctionKeysRunTheDocumentMenuAndOtherKeysSound) {
    enter_meal(2);
    scenario_keys({"bread", "F3"});
    EXPECT_STREQ(line(0).name, "BREAD,WHITE");  // applied before the key is acted on
    // The whole screen is searched for a line of the document menu, so the check does not depend
    // on where that menu is drawn.
    EXPECT_NE(screen_dump().find("N - to begin a New Recipe"), std::string::npos);
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(screen_dump().find("N - to begin a New Recipe"), std::string::npos);
    EXPECT_EQ(grid_name(0), "BREAD,WHITE        ");
    EXPECT_EQ(place(), "row 0 name");
    scenario_keys({"END"});
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(place(), "row 0 name");
    // F4 ends the whole Menu function from the meal screen, without a stop at the meal choice
    // screen.
    scenario_keys({"F4"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 3);  // straight on to Tables
}

TEST_F(MenuScreen, EscapeGoesBackToTheMealJustPlanned) {
    enter_meal(4);
    scenario_keys({"bread", "ESC"});
    EXPECT_STREQ(line(0, 4).name, "BREAD,WHITE");  // the text is applied before ESC
    // Supper, meal 4, is at row 6 + 2 x 4 = 14. The highlight stays on the meal just left instead
    // of starting again at Breakfast.
    EXPECT_EQ(screen_attribute(14, 4), 0x71);
    EXPECT_EQ(screen_attribute(6, 4), 0x1E);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
}

// The word search on the shipped table: the meal's line takes the food chosen as a typed name takes it.
class MenuWordSearch : public MenuScreen {
protected:
    void SetUp() override {
        // The common setup has to run first: it resets the food tables and writes the small one,
        // which would otherwise undo the choice of the shipped table.
        MenuScreen::SetUp();
        ASSERT_TRUE(use_shipped_table_and_words());
    }
    static std::string box_row(int row) { return screen_text(row, 38, 36); }
};

TEST_F(MenuWordSearch, ShiftF8FindsChickenBreastAndTheLineTakesItsValues) {
    enter_meal(2);
    scenario_text("chicken breast");
    scenario_keys({"ENTER"});
    EXPECT_EQ(screen_text(24, 1, 79), "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)");
    EXPECT_EQ(screen_text(10, 47, 33), "F6 - Convert SHIFT F8 - By Words ");
    scenario_keys({"TAB", "S-F8"});  // from the quantity the line's name is searched as well
    // The field opens empty with the line's words under it, and ENTER alone searches them.
    EXPECT_EQ(screen_text(3, 38, 21), "Words:               ");
    EXPECT_EQ(screen_text(4, 38, 24), "CR alone: chicken breast");
    scenario_keys({"ENTER"});
    EXPECT_EQ(box_row(4), "Food name           Measure Calories");
    EXPECT_EQ(box_row(5), "CHICKEN,BRST,RSTD   oz          46.8");
    EXPECT_EQ(screen_attribute(5, 38), 0x70);
    scenario_keys({"ENTER"});
    EXPECT_STREQ(line(0).name, "CHICKEN,BRST,RSTD");
    EXPECT_EQ(line(0).quantity, 0);
    EXPECT_EQ(line(0).calories, 4680u);
    EXPECT_EQ(grid_name(0), "CHICKEN,BRST,RSTD  ");
    EXPECT_EQ(screen_text(15, 37, 8), "oz      ");
    EXPECT_EQ(screen_text(15, 65, 10), "      46.8");
    EXPECT_EQ(place(), "row 0 name");
    EXPECT_EQ(documents[kind_menu].changed, 1);
    // The box is gone and what it covered is back.
    EXPECT_EQ(screen_text(3, 24, 10), "│ Milk   │");
    EXPECT_EQ(headless_beep_count(), 0);
}

TEST_F(MenuWordSearch, TheListMovesAndEscapeLeavesTheLineAsItWas) {
    enter_meal(2);
    scenario_text("skim milk");
    scenario_keys({"ENTER", "S-F8", "ENTER"});
    EXPECT_EQ(box_row(5).substr(0, 19), "MILK,NONFAT        ");
    scenario_keys({"DOWN", "DOWN"});
    EXPECT_EQ(screen_attribute(7, 38), 0x70);
    scenario_keys({"PGDN"});
    EXPECT_EQ(screen_attribute(5, 38), 0x02);
    scenario_keys({"HOME", "ESC"});
    EXPECT_STREQ(line(0).name, "skim milk");
    EXPECT_EQ(line(0).calories, 0u);
    EXPECT_EQ(screen_text(3, 24, 10), "│ Milk   │");
    // Words that no name holds: the message, and the words can be typed again. What is typed replaces
    // the line's words: none of them is left behind.
    scenario_keys({"S-F8"});
    scenario_text("zzzq");
    EXPECT_EQ(screen_text(3, 38, 21), "Words: zzzq          ");
    scenario_text(" xxqq");
    scenario_keys({"ENTER"});
    EXPECT_EQ(screen_text(24, 1, 68), "No food name holds those words: try fewer words, or their beginnings");
    for (int i = 0; i < 9; ++i) scenario_keys({"BS"});
    scenario_text("milk skim");
    scenario_keys({"ENTER", "DOWN", "ENTER"});
    EXPECT_STREQ(line(0).name, "MILK,NONFAT,CALCIUM");
}

}  // namespace

namespace {

// SHIFT F5: the grid's right-hand columns show each line's own units (or grams) for its quantity.
TEST_F(MenuScreen, LineValuesForEachLinesQuantity) {
    enter_meal(2);
    scenario_keys({"apples", "TAB", "1.5", "ENTER", "DOWN", "S-TAB", "bread", "TAB", "2", "ENTER", "S-F5"});
    EXPECT_EQ(screen_text(13, 35, 41), "│ Milk  Veg  Frt  Brd Meat  Fat│Calories│");
    EXPECT_EQ(screen_text(15, 35, 41), "│            2.8               │   142.5│");
    EXPECT_EQ(screen_text(16, 35, 41), "│                 2.0          │   160.0│");
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(13, 35, 41), "│ Grams Protein    Fat Carbohyd│Calories│");
    EXPECT_EQ(screen_text(15, 35, 41), "│   368    12.1   12.1     17.1│   142.5│");  // 1.5 of 245 g, 8.1 g each
    scenario_keys({"S-F5"});
    EXPECT_EQ(screen_text(13, 3, 73), "│Item (↑↓ PgUp PgDn) │ Quantity │ Measure │ Typical Serving │ Calories  │");
    EXPECT_EQ(screen_text(15, 37, 8), "medium  ");
}

// SHIFT F6: the meal's ten values and the line's; a total over a food without a value says so.
TEST_F(MenuScreen, NutrientsOfTheMealAndTheLine) {
    ASSERT_TRUE(write_menu_food_values());
    enter_meal(2);
    scenario_keys({"apples", "TAB", "1.5", "ENTER", "DOWN", "S-TAB", "bread", "TAB", "2", "ENTER", "DOWN", "S-TAB",
                   "cheese", "TAB", "1", "ENTER", "UP", "UP", "S-F6"});
    EXPECT_EQ(screen_text(5, 4, 73), "Nutrient       Lunch                               APPLES,RAW,W/SKIN     ");
    EXPECT_EQ(screen_text(7, 4, 50), "Fibre          8.2 g                              ");
    EXPECT_EQ(screen_text(11, 4, 73), "Sodium         343 mg, 1 food without a value      3 mg                  ");
    EXPECT_EQ(screen_text(12, 19, 20), "391 mg              ");  // potassium: 292.5 + 70 + 28
    scenario_keys({"x"});
    EXPECT_EQ(screen_text(13, 3, 22), "│Item (↑↓ PgUp PgDn) │");  // the box is gone
    EXPECT_EQ(place(), "row 0 quantity");
}

// Without a side file every value is unknown, and the box says so.
TEST_F(MenuScreen, NutrientsUnknownWithoutTheSideFile) {
    enter_meal(2);
    scenario_keys({"milk", "TAB", "1", "ENTER", "S-F6"});
    EXPECT_EQ(screen_text(11, 4, 60), "Sodium         unknown                             unknown  ");
    scenario_keys({"x"});
}

}  // namespace

namespace {

// The screen as lines of text, rows `first` to `last`, the blanks at their ends dropped.
std::string screen_rows(int first, int last) {
    std::string rows;
    for (int row = first; row <= last; ++row) {
        std::string text = screen_text(row, 0, 80);
        rows += text.erase(text.find_last_not_of(' ') + 1) + "\n";
    }
    return rows;
}

// F8 on the meal choice screen: the day's ten values against the targets of a man of 58 on 1800 kcal, with
// the shares and marks, the foods without a value counted, and the notes.
TEST_F(MenuScreen, DayNutrientsAgainstTheTargetsOfAManOf58) {
    ASSERT_TRUE(write_menu_food_values());
    test_work().diet.basis.age = 58;
    test_work().diet.basis.sex = 'M';
    menu_line(0, 2, "APPLES,RAW,W/SKIN", 150);
    menu_line(1, 2, "BREAD,WHITE", 200);
    menu_line(2, 2, "CHEESE,CHEDDAR", 100);
    menu_line(0, 0, "MILK,WHOLE", 100);
    menu_file_rebuild(&test_work().menu);
    start();
    EXPECT_EQ(screen_text(2, 46, 12), "F8-Nutrients");
    scenario_keys({"F8"});
    EXPECT_EQ(screen_rows(3, 22),
              " The day's nutrients, Menu: LUNCH; targets for a man of 58\n"
              "\n"
              " Nutrient            Day Lack Target                        Share Mark\n"
              " Fibre             8.2 g      at least 25.2 g (AI)           33 % below AI\n"
              " Sugars           43.6 g      no target\n"
              " Saturated fat    10.5 g      at most 20.0 g (guideline)     53 %\n"
              " Cholesterol       52 mg      no target\n"
              " Sodium           448 mg    1 at most 2,300 mg (CDRR)        19 %\n"
              " Potassium        713 mg      at least 3,400 mg (AI)         21 % below AI\n"
              " Phosphorus       436 mg      at least 700 mg (RDA)          62 % below RDA\n"
              " Calcium          577 mg      at least 1,000 mg (RDA)        58 % below RDA\n"
              " Iron             2.6 mg      at least 8.0 mg (RDA)          33 % below RDA\n"
              " Folate            81 µg      reference 400 µg (RDA in DFE)  20 %\n"
              "\n"
              " Sugars: the foods give total sugars; the guideline is for added sugars.\n"
              " Potassium: the AI does not hold where kidneys or drugs impair its excretion.\n"
              " Folate: foods give total folate; the RDA is in DFE (folic acid counts 1.7x).\n"
              " Lack: the day's foods without a value for it; * below on those with a value.\n"
              "\n"
              " Press any key to return to the meals...\n");
    scenario_keys({"x"});
    EXPECT_EQ(screen_text(2, 14, 12), "F6-Copy Meal");  // the meal choice again
}

// A diet without a basis: the values without targets.
TEST_F(MenuScreen, DayNutrientsWithoutABasisHaveNoTargets) {
    ASSERT_TRUE(write_menu_food_values());
    menu_line(0, 2, "MILK,WHOLE", 100);
    menu_file_rebuild(&test_work().menu);
    start();
    scenario_keys({"F8"});
    EXPECT_EQ(screen_text(3, 1, 78), padded("The day's nutrients, Menu: LUNCH; no targets: the diet has no age and sex", 78));
    EXPECT_EQ(screen_text(10, 1, 78), padded("Sodium           105 mg", 78));
    scenario_keys({"x"});
}

}  // namespace

namespace {

// A damaged targets.txt is said once when the Menu is entered, and the built-in table is used.
TEST_F(MenuScreen, ARefusedTargetsFileIsSaidOnceAndTheBuiltInTableUsed) {
    ASSERT_TRUE(write_file("targets.txt", "no such row\r\n"));
    test_work().diet.basis.age = 58;
    test_work().diet.basis.sex = 'M';
    start();
    EXPECT_EQ(screen_text(24, 1, 12), "targets.txt ");
    EXPECT_EQ(test_work().targets.load.origin, targets_refused);
    scenario_keys({"F8"});
    EXPECT_EQ(screen_text(10, 30, 24), "at most 2,300 mg (CDRR) ");
    scenario_keys({"x", "ESC"});
    scenario_stop();
    scenario_start(run_menu_screen);
    EXPECT_EQ(screen_text(24, 1, 12), std::string(12, ' '));  // not again
}

}  // namespace

namespace {

// A counted food whose record gives no grams converts by no unit: typed or in F6, the reason is said.
TEST_F(MenuScreen, ACountedFoodWithoutGramsSaysWhyNothingConverts) {
    enter_meal(2);
    scenario_keys({"apples", "TAB", "1", "ENTER"});
    test_work().menu.meals.entries[0][2].grams = 0;
    scenario_keys({"HOME", "85 g", "ENTER"});
    EXPECT_EQ(line(0).quantity, 100);
    EXPECT_EQ(screen_text(24, 1, 78), padded("No grams in the food table for one medium of this food: no weight converts", 78));
    scenario_keys({"F6"});
    EXPECT_EQ(screen_text(4, 53, 23), "Requires Measure medium");
    EXPECT_EQ(screen_text(6, 53, 24), "No conversion available.");
    EXPECT_EQ(screen_text(24, 1, 78), padded("No grams in the food table for one medium of this food: no weight converts", 78));
    scenario_keys({"x"});
    EXPECT_EQ(line(0).quantity, 100);
}

}  // namespace
