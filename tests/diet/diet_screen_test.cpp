// Scenarios of the Diet screen: its layout, the help box, moving through the basis and the grid,
// the keys that compute, switch and convert, and what marks the diet changed.
#include "diet/diet_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "diet/basis_form.h"
#include "diet/diet_fresh.h"
#include "diet/plan_view.h"
#include "plan/diet_plan.h"
#include "plan/diet_plan_values.h"
#include "platform/pc.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

// The scenario takes a plain function returning int, so the screen's ending is turned into a code
// that scenario_result() can be compared with.
int run_diet_screen() { return ending_code(diet_screen(test_work())); }
// Runs two visits in one scenario, for what must last from one entry to the next. The ending of
// the first visit is dropped; the result is that of the second.
int run_diet_screen_twice() {
    diet_screen(test_work());
    return ending_code(diet_screen(test_work()));
}

// The cases run the whole screen as a scenario: they send keys and, while the screen waits for the
// next one, look at the screen cells, the cursor, the beeps, the document's changed flag and the
// model behind test_work(). Changes to the model that the screen should find on entry must come
// after fresh() and before enter().
class DietScreen : public ::testing::Test {
protected:
    void SetUp() override {
        make_work_dir();
        fresh();
    }
    // The program as at load, with a diet whose basis passes every check.
    static void fresh() {
        // This must come first, since it resets the model and the documents that the lines below
        // fill in. Cases that loop over a table call fresh() again for each entry.
        diet_fresh();
        // A woman of 30, 130 pounds, 64 inches, moderately active: every check passes.
        test_work().diet.basis.age = 30;
        test_work().diet.basis.sex = 'F';
        test_work().diet.basis.weight = 130;
        test_work().diet.basis.height = 64;
        test_work().diet.basis.activity = 'M';
        // Set by hand to the figure the expectations build on: F7 with Your Input at zero computes
        // from these 1800 kcal.
        test_work().diet.basis.suggested_calories = 1800;
        std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "JANE");
        documents[kind_diet].loaded = 1;
    }
    // A case may end while the screen still waits for a key, so the scenario is stopped here
    // rather than by each case.
    void TearDown() override { scenario_stop(); }

    // Starts the screen past the help box of the first entry.
    void enter(int (*program)() = run_diet_screen) {
        scenario_start(program);
        scenario_keys({"SPACE"});
    }

    // Where the cursor stands: "Age", "Calories", ... or "cell ROW COLUMN" of the grid.
    static std::string place() {
        // The order must follow that of basis_field_places, because one index serves both.
        // Suggested has a name although the cursor should not stop there, so that a stop there
        // would be reported plainly.
        static const char* const names[basis_fields] = {"Age",    "Sex",      "Pregnant",  "Lactating", "Weight",
                                                        "Height", "Activity", "Suggested", "Calories"};
        CursorState cursor = pc_cursor();
        for (int field = 0; field < basis_fields; ++field) {
            const BasisFieldPlace& at = basis_field_places[field];
            // The column just past the field counts as inside it, since the cursor can stand after
            // the last character.
            if (cursor.row == at.row && cursor.column >= at.column && cursor.column <= at.column + at.width)
                return names[field];
        }
        // The six meals are the rows that can be entered; the Total row is not looked for.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                const bool pfc = test_work().display_form == DisplayForm::pfc_grams;
                // The gram form has three columns. For the other three, -100 is a start that no
                // cursor column can match.
                int start = pfc ? (column < 3 ? plan_pfc_columns[column] : -100) : plan_eu_columns[column];
                // A cell has eight characters and the ninth column is the border after it, so
                // neighbouring ranges do not overlap: Milk covers columns 15 to 23 and Vegetable
                // begins at 24.
                if (cursor.row == plan_first_row + row && cursor.column >= start && cursor.column <= start + 8)
                    return "cell " + std::to_string(row) + " " + std::to_string(column);
            }
        }
        // A cursor outside the known places gives its raw position, which makes a failed
        // comparison readable.
        return "row " + std::to_string(cursor.row) + " column " + std::to_string(cursor.column);
    }

    // A frame line with blanks after it to the screen's last column.
    static std::string padded(const std::string& line) {
        int characters = 0;
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx). A
        // box-drawing character has three bytes but fills one screen column.
        for (unsigned char byte : line) characters += (byte & 0xC0) != 0x80;
        // From column 3 to the last column, 79, there are 77 characters. A longer line would make
        // the count negative, so the callers' lines must not exceed that.
        return line + std::string(static_cast<size_t>(77 - characters), ' ');
    }

    static void keys_times(const char* key, int times) {
        for (int i = 0; i < times; ++i) scenario_keys({key});
    }
};

TEST_F(DietScreen, LayoutOfTheBasisAndTheExchangeUnitGrid) {
    scenario_start(run_diet_screen);
    scenario_keys({"SPACE"});
    // The expected screen from row 3 to row 22. It holds the figures set in fresh(), and the plan
    // is blank because nothing has been computed.
    const char* const rows[] = {
        "┌─────────────────────────────────────────────────────────────────────────┐",
        "│                         BASIS FOR DIET (Diet Name: JANE    )            │",
        "├─────┬────────────┬────────┬────────┬───────────────┬────────────────────┤",
        "│Age  │ Sex (M/F)  │ Weight │ Height │Activity(L/M/A)│   Daily Calories   │",
        "│Yrs  ├───┬────────┤ Pounds │ Inches ├───────────────┼────────────────────┤",
        "├─────┤   │Preg:N  ├────────┼────────┤   M     Light │ Suggested:   1800  │",
        "│  30 │ F │Lact:N  │    130 │     64 │Moderate Active│ Your Input:     0  │",
        "└─────┴───┴────────┴────────┴────────┴───────────────┴────────────────────┘",
        "           ┌────────┬────────┬────────┬────────┬────────┬────────┐F5-Display ",
        " Diet Plan │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │   PFC val ",
        "┌──────────┼────────┼────────┼────────┼────────┼────────┼────────┤F6-Convert ",
        "│Breakfast │        │        │        │        │        │        │   Units   ",
        "│AM Snack  │        │        │        │        │        │        │F7-Compute ",
        "│Lunch     │        │        │        │        │        │        │   Diet    ",
        "│PM Snack  │        │        │        │        │        │        │F8-Energy  ",
        "│Supper    │        │        │        │        │        │        │   Needs   ",
        "│Bedtime   │        │        │        │        │        │        │           ",
        "│          │        │        │        │        │        │        │           ",
        "│Total     │        │        │        │        │        │        │           ",
        "└──────────┴────────┴────────┴────────┴────────┴────────┴────────┘           ",
    };
    for (int line = 0; line < 20; ++line) EXPECT_EQ(screen_text(3 + line, 3, 77), padded(rows[line])) << "row " << 3 + line;
    EXPECT_EQ(screen_attribute(3, 3), 0x1E);
    // Column 27 is the first digit of the Weight, which has the same attribute as the frame.
    EXPECT_EQ(screen_attribute(9, 27), 0x1E);
    EXPECT_EQ(place(), "Age");
}

TEST_F(DietScreen, TheOtherFormDrawnOverTheFirstLeavesNothingOfIt) {
    enter();
    // The exchange unit grid is already on the screen and is wider than the one for grams, so the
    // change of form has to erase as well as draw.
    scenario_keys({"F5"});
    const char* const rows[] = {
        "                    ┌────────┬────────┬────────┐   F5-Display               ",
        " Diet Plan          │ Protein│  Fat   │Carbohyd│      EU val                ",
        "┌───────────────────┼────────┼────────┼────────┤   F6-Convert               ",
        "│     Breakfast     │        │        │        │      Units                 ",
        "│     AM Snack      │        │        │        │   F7-Compute               ",
        "│     Lunch         │        │        │        │      Diet                  ",
        "│     PM Snack      │        │        │        │   F8-Energy                ",
        "│     Supper        │        │        │        │      Needs                 ",
        "│     Bedtime       │        │        │        │                            ",
        "│                   │        │        │        │                            ",
        "│     Total         │        │        │        │                            ",
        "└───────────────────┴────────┴────────┴────────┘                             ",
    };
    // All 77 columns are compared, blanks included; a leftover border or label of the first grid
    // would show up here.
    for (int line = 0; line < 12; ++line) EXPECT_EQ(screen_text(11 + line, 3, 77), padded(rows[line])) << "row " << 11 + line;
    EXPECT_EQ(test_work().display_form, DisplayForm::pfc_grams);
    EXPECT_EQ(place(), "Age");  // F5 in the basis stays on the field
}

TEST_F(DietScreen, HelpBoxOnTheFirstEntryOnly) {
    // Two visits are needed, because the box must stay away on the second.
    scenario_start(run_diet_screen_twice);
    EXPECT_EQ(screen_text(15, 14, 55), "   Use TAB/Cursor Keys to Enter/Modify BASIS FOR DIET. ");
    EXPECT_EQ(screen_text(20, 14, 55), "   Press F8 for the energy needs of the BASIS.         ");
    EXPECT_EQ(screen_text(21, 14, 55), "               Press any key to continue               ");
    EXPECT_EQ(screen_text(14, 13, 1), "╔");
    EXPECT_EQ(screen_attribute(15, 20), 0x02);
    // The cursor is hidden while the box waits for its key.
    EXPECT_FALSE(pc_cursor_visible());
    scenario_keys({"X"});  // any key, and it is not typed into Age
    // Row 15 lay under the box, so this shows that the grid is back after the key.
    EXPECT_EQ(screen_text(15, 3, 30), "│AM Snack  │        │        │");
    EXPECT_EQ(place(), "Age");
    // This ends the first visit, and the second one starts at once. It shows the grid and stands
    // on Age without another key, so no box came up.
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_text(15, 3, 30), "│AM Snack  │        │        │");
    EXPECT_EQ(place(), "Age");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    // Still 30: the X that closed the box did not reach the field.
    EXPECT_EQ(test_work().diet.basis.age, 30);
}

TEST_F(DietScreen, SuggestedIsNeverEntered) {
    enter();
    // Six steps from Age: Sex, Pregnant, Lactating, Weight, Height, Activity. The next field in
    // the table would be Suggested, which is passed over both forwards and backwards.
    keys_times("TAB", 6);
    EXPECT_EQ(place(), "Activity");
    scenario_keys({"TAB"});
    EXPECT_EQ(place(), "Calories");
    scenario_keys({"S-TAB"});
    EXPECT_EQ(place(), "Activity");
    scenario_keys({"TAB", "UP"});
    EXPECT_EQ(place(), "Activity");
}

TEST_F(DietScreen, TabThroughEveryFieldAndCellBackToAge) {
    enter();
    const char* const fields[] = {"Sex", "Pregnant", "Lactating", "Weight", "Height", "Activity", "Calories"};
    for (const char* field : fields) {
        scenario_keys({"TAB"});
        EXPECT_EQ(place(), field);
    }
    // TAB runs through the grid meal by meal, so step 7 stands at row 1, column 1. After the 36th
    // cell it goes back to Age.
    for (int cell = 0; cell < 36; ++cell) {
        scenario_keys({"TAB"});
        EXPECT_EQ(place(), "cell " + std::to_string(cell / 6) + " " + std::to_string(cell % 6));
    }
    scenario_keys({"TAB"});
    EXPECT_EQ(place(), "Age");
    EXPECT_EQ(headless_beep_count(), 0);
    // Walking through all fields and cells without typing must not mark the diet as changed.
    EXPECT_EQ(documents[kind_diet].changed, 0);
}

TEST_F(DietScreen, WaysBetweenTheBasisAndTheGrid) {
    // The basis and the grid form one ring: leaving the last cell leads to Age, and going back
    // from Age leads to the last cell. Inside the grid, TAB follows the rows, while Down and Up
    // follow the columns and go on in the neighbouring column at the end.
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        const char* place;
    } cases[] = {
        {"S-TAB from Age", {"S-TAB"}, "cell 5 5"},
        {"Up from Age", {"UP"}, "cell 5 5"},
        {"Down from a field", {"TAB", "DOWN"}, "cell 0 0"},
        {"C-END from a field", {"C-END"}, "cell 5 5"},
        {"Up from Breakfast Milk", {"DOWN", "UP"}, "Calories"},
        {"S-TAB from Breakfast Milk", {"DOWN", "S-TAB"}, "Calories"},
        {"Down from Bedtime Fat", {"C-END", "DOWN"}, "Age"},
        {"C-HOME from a cell", {"DOWN", "TAB", "C-HOME"}, "Age"},
        {"C-HOME from a field", {"TAB", "TAB", "C-HOME"}, "Age"},
        {"Down through a column", {"DOWN", "DOWN", "DOWN"}, "cell 2 0"},
        {"Down from Bedtime to the next column", {"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN"}, "cell 0 1"},
        {"Up from Breakfast to the previous column", {"DOWN", "TAB", "UP"}, "cell 5 0"},
        {"S-TAB to the previous meal", {"DOWN", "DOWN", "S-TAB"}, "cell 0 5"},
        {"C-END in the grid", {"DOWN", "C-END"}, "cell 5 5"},
        {"ENTER stays", {"DOWN", "TAB", "ENTER"}, "cell 0 1"},
        {"F5 to the first cell of the other form", {"DOWN", "TAB", "DOWN", "F5"}, "cell 0 0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The screen of the previous case still waits for a key and works on the same model, so it
        // is stopped before the model is reset.
        scenario_stop();
        fresh();
        enter();
        for (const char* key : test.keys) scenario_keys({key});
        EXPECT_EQ(place(), test.place);
    }
}

TEST_F(DietScreen, TheGridInPfcHasThreeColumns) {
    // Set before the screen is entered, so the grid is drawn in grams from the start.
    test_work().display_form = DisplayForm::pfc_grams;
    enter();
    scenario_keys({"DOWN", "TAB", "TAB"});
    EXPECT_EQ(place(), "cell 0 2");
    // The third column is the last one in this form, so TAB goes on to the next meal; in exchange
    // units it would go to the fourth column.
    scenario_keys({"TAB"});
    EXPECT_EQ(place(), "cell 1 0");
    scenario_keys({"C-END"});
    EXPECT_EQ(place(), "cell 5 2");
    // Changing the form inside the grid goes back to the first cell, as the old column may not
    // exist in the other form.
    scenario_keys({"F5"});
    EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
    EXPECT_EQ(place(), "cell 0 0");
    scenario_keys({"C-END"});
    EXPECT_EQ(place(), "cell 5 5");
}

TEST_F(DietScreen, ACellTypedChangesYourInputAndTheDocument) {
    enter();
    scenario_keys({"DOWN"});
    scenario_text("2");
    // The typed 2 takes effect when the cell is left: it is stored as 200, the column is summed,
    // and Your Input becomes 2 * 80 = 160 kcal.
    scenario_keys({"TAB"});
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][0], 200);
    EXPECT_EQ(test_work().diet.plan.exchange_units[plan_total_row][0], 200);
    EXPECT_EQ(screen_text(14, 15, 8), "     2.0");
    EXPECT_EQ(screen_text(21, 15, 8), "     2.0");
    EXPECT_EQ(screen_text(9, 70, 5), "  160");
    EXPECT_EQ(screen_attribute(9, 70), 0x1E);
    EXPECT_EQ(documents[kind_diet].changed, 1);  // a changed cell is a change of the diet
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    EXPECT_EQ(test_work().diet.basis.input_calories, 160);
}

TEST_F(DietScreen, WhatMarksTheDietChanged) {
    // Both the changed flag and the number of beeps are checked, as they are independent: a key
    // can beep without marking a change, and most computing or converting keys mark one silently.
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        bool changed;
        int beeps;
    } cases[] = {
        {"a field typed and left with TAB", {"4", "TAB"}, true, 0},
        {"a field typed and left with Up", {"TAB", "M", "UP"}, true, 0},
        {"fields moved through unchanged", {"TAB", "TAB", "TAB", "S-TAB"}, false, 0},
        {"a cell typed and left with TAB", {"DOWN", "3", "TAB"}, true, 0},
        {"cells moved through unchanged", {"DOWN", "TAB", "TAB", "DOWN"}, false, 0},
        {"ENTER in the basis", {"ENTER"}, true, 0},
        {"ENTER in the grid", {"DOWN", "ENTER"}, true, 0},
        {"F7 in the basis", {"F7"}, true, 0},
        {"F7 in the grid", {"DOWN", "F7"}, true, 0},
        {"F5 in the basis and the grid", {"F5", "DOWN", "F5"}, false, 0},
        {"F6 in the basis, converting the plan", {"F6"}, true, 0},
        {"F6 in the grid", {"DOWN", "F6"}, true, 0},
        {"an unbound key in the basis", {"PGUP"}, true, 1},
        {"an unbound key in the grid", {"DOWN", "PGUP"}, false, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        fresh();
        enter();
        for (const char* key : test.keys) scenario_keys({key});
        // The flag is compared as 0 or 1 after the keys, with the screen still open, so a change
        // must be marked during the visit and not on leaving it.
        EXPECT_EQ(documents[kind_diet].changed, test.changed ? 1 : 0);
        EXPECT_EQ(headless_beep_count(), test.beeps);
    }
}

TEST_F(DietScreen, F7ComputesFromTheSuggestionOrYourInput) {
    enter();
    // Your Input is still zero, so the plan comes from the suggested 1800 kcal.
    scenario_keys({"F7"});
    EXPECT_EQ(screen_text(14, 15, 8), "     0.7");
    EXPECT_EQ(screen_text(14, 42, 8), "     2.3");
    EXPECT_EQ(screen_text(15, 15, 8), "        ");
    EXPECT_EQ(test_work().diet.plan.pfc_grams[0][0], 2700);
    // Both allocation files are missing: the second message is the one left.
    EXPECT_EQ(screen_text(24, 1, 23), "Can't find alloctab.eu ");

    keys_times("TAB", 7);
    // The field is five characters wide, so five backspaces empty it whatever it holds.
    scenario_keys({"BS", "BS", "BS", "BS", "BS"});
    scenario_text("2000");
    // Now that Your Input is filled in, it takes the place of the suggestion. F5 then shows the
    // gram totals of the 2000 kcal plan.
    scenario_keys({"F7", "F5"});
    EXPECT_EQ(screen_text(21, 24, 8), "   100.0");
    EXPECT_EQ(screen_text(21, 33, 8), "    66.7");
    EXPECT_EQ(screen_text(21, 42, 8), "   250.0");
    // The plan holds 6666, while the screen shows it rounded as 66.7.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][1], 6666);
}

TEST_F(DietScreen, F6ConvertsTheShownFormAndShowsTheOther) {
    enter();
    scenario_keys({"DOWN"});
    scenario_text("1");
    // F6 is pressed with the cell still being edited, so the typed 1 must be stored before the
    // conversion: one Milk exchange gives 8 g of protein and 12 g of carbohydrate.
    scenario_keys({"F6"});
    EXPECT_EQ(test_work().display_form, DisplayForm::pfc_grams);
    EXPECT_EQ(screen_text(14, 24, 8), "     8.0");
    EXPECT_EQ(screen_text(14, 42, 8), "    12.0");
    EXPECT_EQ(place(), "cell 0 0");
    // The grams are shown now, so this F6 converts the other way. The tables spread the grams over
    // the groups, which leaves 10 hundredths of Milk instead of the 100 typed.
    scenario_keys({"F6"});
    EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][0], 10);
    // The cell being edited shows its text as the field editor does, without the leading zero.
    EXPECT_EQ(screen_text(14, 15, 8), "      .1");
    EXPECT_EQ(screen_text(14, 24, 8), "     0.2");
}

TEST_F(DietScreen, BasisEditsAreCheckedAndTheSuggestionFollows) {
    enter();
    scenario_keys({"TAB"});
    scenario_text("x");
    // A wrong entry brings the message and a beep but does not hold the cursor: it moves on to
    // Pregnant.
    scenario_keys({"TAB"});
    EXPECT_EQ(screen_text(24, 1, 21), "Sex must be M or F...");
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(place(), "Pregnant");
    scenario_text("y");
    scenario_keys({"TAB"});
    EXPECT_EQ(screen_text(24, 1, 44), "Pregnant Y only for sex F, else must be N...");
    // A refused Y is replaced by N on the screen, since the Sex field does not hold F at this
    // point.
    EXPECT_EQ(screen_text(8, 19, 1), "N");
    // Sex is corrected first, after which the same y for Pregnant is accepted.
    scenario_keys({"C-HOME", "TAB"});
    scenario_text("f");
    scenario_keys({"TAB"});
    scenario_text("y");
    scenario_keys({"TAB"});
    // Pregnancy raises the suggestion from 1800 to 2100 kcal as soon as the field is left.
    EXPECT_EQ(screen_text(8, 70, 5), " 2100");
    // The small f was turned into a capital, as was the y, which the model holds as Y below.
    EXPECT_EQ(screen_text(9, 11, 1), "F");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(test_work().diet.basis.pregnant, 'Y');
    EXPECT_EQ(test_work().diet.basis.suggested_calories, 2100);
}

TEST_F(DietScreen, FunctionKeysThroughTheDocumentMenu) {
    enter();
    scenario_keys({"F2"});
    EXPECT_NE(screen_dump().find("N - to begin a New Menu"), std::string::npos);
    // Here ESC closes the document menu alone; the Diet screen goes on, with the cursor where it
    // was.
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_dump().find("N - to begin a New Menu"), std::string::npos);
    EXPECT_EQ(place(), "Age");
    EXPECT_FALSE(scenario_finished());

    scenario_keys({"DOWN", "F4"});  // Tables has no document menu: it confirms at once
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 3);
}

TEST_F(DietScreen, FunctionKeysThatEndTheScreen) {
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        // The code is one less than the number of the function key: F4 gives 3 and F10 gives 9.
        // When TAB moves the choice from F3 on to Tables, the result is the same 3 as for F4.
        int result;
    } cases[] = {
        {"F4 in the basis", {"F4"}, 3},
        {"F9 in the basis", {"F9"}, 8},
        {"F10 in the grid", {"DOWN", "F10"}, 9},
        {"ESC in the grid", {"DOWN", "ESC"}, ended_back},
        {"F2 confirmed with ENTER on a loaded menu", {"F2", "ENTER"}, 1},
        {"F3 moved on to Tables with TAB", {"F3", "TAB"}, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        fresh();
        // This has to follow fresh(), which resets the documents. The F2 case needs a loaded menu
        // for ENTER to confirm.
        documents[kind_menu].loaded = 1;
        enter();
        for (const char* key : test.keys) scenario_keys({key});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), test.result);
        // The cursor must be hidden again whichever way the screen ends.
        EXPECT_FALSE(pc_cursor_visible());
    }
}

TEST_F(DietScreen, EveryWayOutTakesTheTextsBack) {
    // Leaves the screen from the basis and from the grid, each time once with ESC and once with a
    // function key.
    const std::initializer_list<const char*> ways[] = {{"ESC"}, {"F4"}, {"DOWN", "ESC"}, {"DOWN", "F9"}};
    for (const auto& way : ways) {
        scenario_stop();
        fresh();
        enter();
        scenario_text("5");  // over the last digit
        for (const char* key : way) scenario_keys({key});
        ASSERT_TRUE(scenario_finished());
        // The 30 became 35 although in the first two ways the field was never left before the
        // screen ended, so the exit itself must take the text over.
        EXPECT_EQ(test_work().diet.basis.age, 35);
    }
}

}  // namespace

namespace {

TEST_F(DietScreen, ADecimalTypedIntoAnEmptyCellIsKeptWhole) {
    enter();
    scenario_keys({"DOWN"});
    // The characters arrive one at a time, and the point and the digit after it must join the 2
    // already typed: the cell holds 250, not 200.
    scenario_text("2.5");
    scenario_keys({"TAB"});
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][0], 250);
    EXPECT_EQ(screen_text(14, 15, 8), "     2.5");
    EXPECT_EQ(headless_beep_count(), 0);
}

TEST_F(DietScreen, YourInputStaysAcrossAnUnchangedCellAndF7UsesIt) {
    enter();
    keys_times("TAB", 7);
    ASSERT_EQ(place(), "Calories");
    scenario_text("2000");
    // Down leaves Calories for the first cell, and TAB passes that cell unchanged. If passing it
    // summed the empty plan, Your Input would fall to zero and F7 would use the suggestion.
    scenario_keys({"DOWN", "TAB", "F7"});
    EXPECT_EQ(test_work().diet.basis.input_calories, 2000);
    // The screen's result is copied first, because the direct call below writes its own into the
    // same plan. The two must then agree byte for byte.
    DietPlan computed = test_work().diet.plan;
    compute_plan_under(test_work().diet.plan, 2000, test_work().allocation.tables, exchange_values_original);
    EXPECT_EQ(std::memcmp(&computed, &test_work().diet.plan, sizeof computed), 0);
    EXPECT_EQ(screen_text(9, 70, 5), " 2000");
}

TEST_F(DietScreen, MovingThroughAComputedPlanChangesNothing) {
    enter();
    scenario_keys({"F7"});
    DietPlan computed = test_work().diet.plan;
    // The cells show tenths but hold hundredths. Storing an untouched cell from its text would
    // turn 67, shown as 0.7, into 70, so an unchanged cell must not be written back.
    scenario_keys({"DOWN", "TAB", "TAB", "S-TAB", "DOWN"});
    EXPECT_EQ(std::memcmp(&computed, &test_work().diet.plan, sizeof computed), 0);
    // Your Input also stays at zero, as no column was recomputed.
    EXPECT_EQ(test_work().diet.basis.input_calories, 0);
    EXPECT_EQ(screen_text(9, 70, 5), "    0");
}

TEST_F(DietScreen, AFigureBeyondWhatACellTakesIsHeldWithTheAlarm) {
    enter();
    scenario_keys({"DOWN"});
    scenario_text("40000");
    scenario_keys({"TAB"});
    // 40000 exchanges would be 4000000 hundredths, so the cell is held at 65535. That amount of
    // Milk makes 52428 kcal, which is in turn held at 32767.
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][0], 65535);
    EXPECT_EQ(screen_text(14, 15, 8), "   655.3");
    // The cell held, and the day's 32767 kcal that it makes questioned.
    EXPECT_EQ(headless_beep_count(), 2);
    EXPECT_EQ(test_work().diet.basis.input_calories, 32767);
    EXPECT_EQ(screen_text(24, 1, 29), "Calories seem out of range...");
}

TEST_F(DietScreen, F7RefusesABasisThatGivesNoCalories) {
    // Too small a height for a suggestion. The 1800 from fresh() is still in the model, so F7 has
    // to work out the suggestion anew instead of using the old one.
    test_work().diet.basis.height = 30;
    enter();
    scenario_keys({"F7"});
    EXPECT_EQ(test_work().diet.basis.suggested_calories, 0);
    EXPECT_EQ(screen_text(24, 1, 29), "Calories seem out of range...");
    EXPECT_EQ(headless_beep_count(), 1);
    const DietPlan empty{};
    // The refusal comes before anything is computed: the plan is still all zeros, and the diet is
    // not marked as changed.
    EXPECT_EQ(std::memcmp(&test_work().diet.plan, &empty, sizeof empty), 0);
    EXPECT_EQ(documents[kind_diet].changed, 0);
}

}  // namespace
