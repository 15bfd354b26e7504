// Scenarios of the allocation table editor and of the Tables screen that leads to it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "documents/documents.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "tables/allocation_editor.h"
#include "tables/tables_fresh.h"
#include "tables/tables_screen.h"
#include "support/day_work_fixture.h"

namespace {

// The ending becomes an int so that scenario_result() can be compared with a choice number or with
// ended_back.
int run_editor() { return ending_code(allocation_table_editor(test_work().allocation, test_work().help_shown.allocation_editor)); }
// The first visit's ending is dropped and the second visit starts at once. Both share test_work(),
// so whatever the first visit leaves in the tables and in help_shown is what the second one finds.
int run_editor_twice() {
    allocation_table_editor(test_work().allocation, test_work().help_shown.allocation_editor);
    return ending_code(allocation_table_editor(test_work().allocation, test_work().help_shown.allocation_editor));
}
int run_tables_screen() { return ending_code(tables_screen(test_work())); }

// Screen positions where the cells begin. The frame starts at column 3, and a border, a 12-wide
// label and another border put the first cell at 17. Each further cell is 8 characters and a
// border on, hence steps of 9; meals are two rows apart.
const int cell_rows[6] = {7, 9, 11, 13, 15, 17};
const int cell_columns[6] = {17, 26, 35, 44, 53, 62};

// Each test gets its own directory with copies of both shipped tables, so saving from the editor
// never touches the source tree. The directory must be current before the copies are made, since
// they go into the current directory.
class AllocationEditor : public ::testing::Test {
protected:
    void SetUp() override {
        make_work_dir();
        for (const char* name : {"alloctab.eu", "alloctab.pfc"}) ASSERT_TRUE(copy_into_work_dir(shipped_file(name)));
        tables_fresh();
    }
    // Many tests end with the editor still waiting for a key, so the scenario is stopped here
    // whatever state it is in.
    void TearDown() override { scenario_stop(); }

    // Starts the editor and puts its help box away.
    void enter(int (*program)() = run_editor) {
        scenario_start(program);
        // This key is meant for the help box. Where the help was already shown in the run, start
        // the program with scenario_start() instead, or the SPACE goes to the editor itself.
        scenario_keys({"SPACE"});
    }

    // The cell the cursor is in, as "ROW COLUMN".
    static std::string place() {
        // Turns the cursor position back into table indices: row 9, column 26 gives "1 1". Only
        // the first character of a cell matches; anywhere else the raw position is returned, so a
        // failed comparison shows where the cursor really was.
        CursorState cursor = pc_cursor();
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 6; ++column)
                if (cursor.row == cell_rows[row] && cursor.column == cell_columns[column])
                    return std::to_string(row) + " " + std::to_string(column);
        return "row " + std::to_string(cursor.row) + " column " + std::to_string(cursor.column);
    }
    // Reads a fixed 40 cells, so expected texts must be padded to that width. The padding also
    // proves that nothing of a longer, earlier message is left.
    static std::string message() { return screen_text(24, 1, 40); }
};

TEST_F(AllocationEditor, LayoutHelpAndTheFirstCell) {
    scenario_start(run_editor);
    EXPECT_EQ(screen_text(8, 13, 1), "╔");
    const char* const help[] = {
        "  Use TAB/Cursor keys to move around      ", "  table.  Enter the % of calories to      ",
        "  allocate to each Exchange Unit at each  ", "  meal.                                   ",
        "  All entries should total to 100%.       ", "  Press F5 to do PFC allocation table.    ",
        "                                          ", "      PRESS any key to continue...        ",
    };
    for (int line = 0; line < 8; ++line) EXPECT_EQ(screen_text(9 + line, 14, 42), help[line]) << line;
    EXPECT_EQ(screen_attribute(9, 14), 0x02);
    // The key only puts the box away. The first cell still reads 3 below, so the X was not typed
    // into it.
    scenario_keys({"X"});

    const char* const frame[] = {
        "┌────────────┬────────┬────────┬────────┬────────┬────────┬────────┐",
        "│            │  Milk  │Vegetabl│ Fruit  │ Bread  │  Meat  │  Fat   │",
        "├────────────┼────────┼────────┼────────┼────────┼────────┼────────┤",
        "│ Breakfast  │3       │1       │3       │9       │8       │6       │",
        "│            │        │        │        │        │        │        │",
        "│ AM Snack   │        │        │        │        │        │        │",
    };
    for (int line = 0; line < 6; ++line) EXPECT_EQ(screen_text(4 + line, 3, 68), frame[line]) << line;
    // Bedtime is the sixth meal, on row 7 + 2 * 5 = 17, with the closing border right under it.
    EXPECT_EQ(screen_text(17, 3, 68), "│ Bedtime    │1       │        │1       │3       │1       │2       │");
    EXPECT_EQ(screen_text(18, 3, 1), "└");
    // Compared over 38 cells, the length of the longer line that the PFC table shows in the same
    // place.
    EXPECT_EQ(screen_text(20, 3, 38), "   F5 - PFC Allocation Table          ");
    EXPECT_EQ(screen_attribute(7, 17), 0x71);  // the cell being edited
    EXPECT_EQ(screen_attribute(7, 26), 0x1E);
    EXPECT_EQ(place(), "0 0");
    EXPECT_EQ(screen_attribute(1, 33), 0x70);  // F4-Tables highlighted
}

TEST_F(AllocationEditor, HelpOnlyOnTheFirstDrawOfTheRun) {
    enter(run_editor_twice);
    scenario_keys({"F5"});
    EXPECT_NE(screen_text(9, 14, 10), "  Use TAB/");
    // Ends the first visit; the second one opens straight away, without a help box to put away.
    scenario_keys({"ESC"});
    EXPECT_EQ(place(), "0 0");
    // The help box would cover this blank row between two meals, so finding it whole shows that no
    // box was drawn.
    EXPECT_EQ(screen_text(10, 3, 68), "│            │        │        │        │        │        │        │");
    scenario_keys({"ESC"});
    EXPECT_TRUE(scenario_finished());
}

TEST_F(AllocationEditor, Moving) {
    // Moves wrap through the whole table: TAB goes along the rows, Down along the columns. From 0
    // 1, UP leads to 5 0, the foot of the column before, and DOWN from there returns to 0 1. The
    // PFC table has three columns, so there three TABs from 0 0 reach 1 0.
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        const char* place;
    } cases[] = {
        {"TAB", {"TAB"}, "0 1"},
        {"TAB after the last column", {"C-END", "UP", "TAB"}, "5 0"},
        {"TAB after the last cell", {"C-END", "TAB"}, "0 0"},
        {"S-TAB before the first cell", {"S-TAB"}, "5 5"},
        {"S-TAB before column 0", {"DOWN", "S-TAB"}, "0 5"},
        {"Down", {"DOWN", "DOWN"}, "2 0"},
        {"Down after the last row", {"TAB", "UP", "DOWN"}, "0 1"},
        {"Down after the last cell", {"C-END", "DOWN"}, "0 0"},
        {"Up before the first cell", {"UP"}, "5 5"},
        {"Up before row 0", {"TAB", "UP"}, "5 0"},
        {"C-HOME", {"DOWN", "TAB", "C-HOME"}, "0 0"},
        {"C-END", {"C-END"}, "5 5"},
        {"ENTER stays", {"TAB", "ENTER"}, "0 1"},
        {"an unbound key stays", {"TAB", "PGDN"}, "0 1"},
        {"F5 to the first cell of the other table", {"DOWN", "F5"}, "0 0"},
        {"the PFC table's last cell", {"F5", "C-END"}, "5 2"},
        {"the PFC table's wrap", {"F5", "TAB", "TAB", "TAB"}, "1 0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        // Every case starts from the fresh state, in which the help box shows again, because
        // enter() sends a SPACE for it.
        tables_fresh();
        enter();
        for (const char* key : test.keys) scenario_keys({key});
        EXPECT_EQ(place(), test.place);
    }
}

TEST_F(AllocationEditor, UnboundKeysSoundTheAlarm) {
    enter();
    scenario_keys({"PGUP", "F7"});
    EXPECT_EQ(headless_beep_count(), 2);
    EXPECT_FALSE(scenario_finished());
}

TEST_F(AllocationEditor, AWrongSumIsReportedAndSavedAsItIs) {
    enter();
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(5, 3, 41), "│            │Protein │  Fat   │Carbohyd│");
    // The PFC table is 14 + 3 * 9 = 41 cells wide and ends at column 43. The three extra columns
    // of the exchange unit table, 27 cells from column 44, must have been blanked.
    EXPECT_EQ(screen_text(5, 44, 27), std::string(27, ' '));  // nothing left of the wider table
    EXPECT_EQ(screen_text(20, 3, 38), "   F5 - Exchange Unit Allocation Table");
    // Two TABs reach cell 0 2, the breakfast carbohydrate at column 35. The sum is reported once
    // the cell is left with the third TAB.
    scenario_keys({"TAB", "TAB"});
    scenario_text("35");
    scenario_keys({"TAB"});
    EXPECT_EQ(message(), "Does NOT sum to 100%. (Sum is 120 ...)  ");
    EXPECT_EQ(screen_text(7, 35, 8), "35      ");
    EXPECT_EQ(screen_attribute(7, 35), 0x1E);
    // A wrong sum does not hold the user back: one ESC leaves, and the entry is saved as typed.
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    std::vector<unsigned char> pfc = read_file("alloctab.pfc");
    // 6 meals of 3 cells at 8 bytes make 144, and two more bytes follow; the exchange unit file
    // has 6 * 6 * 8 + 2 = 290. Cell 0 2 therefore starts at byte 2 * 8 = 16.
    ASSERT_EQ(pfc.size(), 146u);
    EXPECT_EQ(std::string(pfc.begin() + 16, pfc.begin() + 24), "35      ");
    EXPECT_EQ(read_file("alloctab.eu").size(), 290u);
}

TEST_F(AllocationEditor, F5TwiceShowsTheExchangeUnitTableAgain) {
    enter();
    // The cursor stands at 1 1 before the first F5. Changing tables does not remember it, so the
    // second F5 comes back to 0 0.
    scenario_keys({"DOWN", "TAB", "F5", "F5"});
    EXPECT_EQ(screen_text(5, 3, 68), "│            │  Milk  │Vegetabl│ Fruit  │ Bread  │  Meat  │  Fat   │");
    EXPECT_EQ(screen_text(20, 3, 38), "   F5 - PFC Allocation Table          ");
    EXPECT_EQ(place(), "0 0");
}

TEST_F(AllocationEditor, LeavingWritesTheFilesAndGivesBackTheDisplaySwitch) {
    // Set to the other form before the editor starts, to show that the editor neither opens by
    // this switch nor leaves it changed.
    test_work().display_form = DisplayForm::pfc_grams;
    enter();
    EXPECT_EQ(screen_text(5, 17, 8), "  Milk  ");  // the EU table first, whatever the switch
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(test_work().display_form, DisplayForm::pfc_grams);
    EXPECT_EQ(read_file("alloctab.pfc").size(), 146u);
    EXPECT_EQ(read_file("alloctab.eu").size(), 290u);
    EXPECT_FALSE(pc_cursor_visible());
}

TEST_F(AllocationEditor, EightCharactersTypedComeBackAsSeven) {
    enter(run_editor_twice);
    scenario_text("12345678");
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_text(7, 17, 8), "1234567 ");
    // Read between the two ESCs: the file still holds the eight characters saved by the first
    // visit, while the second visit has already read them back as seven. The second ESC leaves the
    // editor again, which saves the shortened cell.
    std::vector<unsigned char> eu = read_file("alloctab.eu");
    scenario_keys({"ESC"});
    EXPECT_EQ(std::string(eu.begin(), eu.begin() + 8), "12345678");
    EXPECT_STREQ(test_work().allocation.tables.eu[0][0], "1234567");
}

TEST_F(AllocationEditor, AMissingFileIsReportedUntilAKey) {
    ASSERT_EQ(std::remove("alloctab.eu"), 0);
    enter();
    // The editor is drawn, and its message stands over it until a key is pressed.
    EXPECT_EQ(screen_text(4, 3, 1), "┌");
    // The SPACE in enter() put away only the help box; the message needs a key of its own.
    EXPECT_EQ(message(), "Can't find alloctab.eu" + std::string(18, ' '));
    scenario_keys({"SPACE"});
    EXPECT_EQ(place(), "0 0");
    EXPECT_FALSE(scenario_finished());
}

TEST_F(AllocationEditor, TheTablesAsSavedAreRead) {
    test_work().allocation.tables = built_in_allocation_tables();
    std::snprintf(test_work().allocation.tables.eu[1][0], allocation_cell_size, "%s", "4");
    save_allocation_tables(test_work().allocation);
    // Puts the built-in tables back in memory after the save, so that the 4 shown at cell 1 0 has
    // to come from the file.
    test_work().allocation.tables = built_in_allocation_tables();
    enter();
    EXPECT_EQ(screen_text(9, 17, 8), "4       ");
    EXPECT_EQ(message(), std::string(40, ' '));
}

TEST_F(AllocationEditor, AFailedSaveAsksAgainBeforeTheEditsAreLeftUnsaved) {
    const std::string ask = "Press ENTER to try again, or ESC to leave the tables unsaved.";
    ASSERT_EQ(std::remove("alloctab.eu"), 0);
    ASSERT_EQ(mkdir("alloctab.eu", 0755), 0);  // a directory cannot be replaced by the table
    enter();
    scenario_keys({"SPACE"});  // past "Can't find alloctab.eu"
    scenario_text("42");
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(message(), "Can't save alloctab.eu" + std::string(18, ' '));
    EXPECT_EQ(screen_text(23, 1, static_cast<int>(ask.size())), ask);
    // Another key is refused; ENTER while the file still cannot be written asks again.
    int beeps = headless_beep_count();
    scenario_keys({"SPACE", "ENTER"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(headless_beep_count(), beeps + 1);
    EXPECT_EQ(screen_text(23, 1, static_cast<int>(ask.size())), ask);
    // ESC leaves with the edits unsaved but in use: back in the editor they are there still.
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_TRUE(test_work().allocation.edits_unsaved);
    // Started without enter(), since the help was shown already. With edits_unsaved set, the 42 in
    // memory is kept and shown, though alloctab.eu is still a directory and cannot be read.
    scenario_start(run_editor);
    EXPECT_EQ(screen_text(7, 17, 8), "42      ");

    // Once the file can be written, ENTER saves it and the editor is left.
    scenario_keys({"ESC"});
    // The directory goes while the question is still on screen, so the ENTER that follows is the
    // first try that can succeed.
    ASSERT_EQ(rmdir("alloctab.eu"), 0);
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_FALSE(test_work().allocation.edits_unsaved);
    EXPECT_EQ(message(), std::string(40, ' '));
    std::vector<unsigned char> eu = read_file("alloctab.eu");
    ASSERT_EQ(eu.size(), 290u);
    EXPECT_EQ(std::string(eu.begin(), eu.begin() + 8), "42      ");
}

TEST_F(AllocationEditor, FunctionKeysSwitch) {
    // The results are choice numbers, here one less than the key's: F4 gives 3, F9 gives 8. In the
    // last case BS steps back from Recipe to Menu, then two TABs pass Recipe and arrive at Tables.
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        int result;
    } cases[] = {
        {"F4", {"F4"}, 3},
        {"F9", {"TAB", "F9"}, 8},
        {"F10", {"F10"}, 9},
        {"F1 cancelled, then F3 moved on through Menu to Tables", {"F1", "ESC", "F3", "BS", "TAB", "TAB"}, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        tables_fresh();
        enter();
        for (const char* key : test.keys) scenario_keys({key});
        // The result means something only once the program has ended, so the case stops here if it
        // has not.
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), test.result);
        EXPECT_EQ(read_file("alloctab.eu").size(), 290u);
    }
}

TEST_F(AllocationEditor, ACancelledSwitchStaysOnTheCell) {
    enter();
    scenario_keys({"TAB", "F1"});
    EXPECT_NE(screen_dump().find("N - to begin a New Diet"), std::string::npos);
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(place(), "0 1");
}

// Has the same files and fresh state, as F5 on this screen opens the allocation editor.
class TablesScreen : public AllocationEditor {};

TEST_F(TablesScreen, MenuAndItsKeys) {
    scenario_start(run_tables_screen);
    const char* const box[] = {
        "╔═══════════════════════════════════════════════════╗", "║   PRESS:                                          ║",
        "║                                                   ║", "║        F5 - To View/Modify Diet Allocation        ║",
        "║             TABLE                                 ║", "║                                                   ║",
        "║        F6 - To View/Modify Food Item TABLE        ║", "║                                                   ║",
        "║        F7 - To View/Modify Exchange Values        ║", "║                                                   ║",
        "║        ESC - To exit                              ║", "╚═══════════════════════════════════════════════════╝",
    };
    for (int line = 0; line < 12; ++line) EXPECT_EQ(screen_text(8 + line, 13, 53), box[line]) << line;
    EXPECT_EQ(screen_attribute(9, 16), 0x02);
    EXPECT_FALSE(pc_cursor_visible());
    EXPECT_EQ(screen_attribute(1, 33), 0x70);

    // F4, F9, F10 and other keys have no meaning here.
    scenario_keys({"F4", "F9", "F10", "X", "ENTER"});
    // One beep for each of the five refused keys.
    EXPECT_EQ(headless_beep_count(), 5);
    EXPECT_FALSE(scenario_finished());

    scenario_keys({"F2"});
    EXPECT_NE(screen_dump().find("N - to begin a New Menu"), std::string::npos);
    EXPECT_EQ(screen_attribute(1, 11), 0x70);  // F2-Menu highlighted while its document menu is shown
    scenario_keys({"TAB"});
    EXPECT_NE(screen_dump().find("N - to begin a New Recipe"), std::string::npos);
    EXPECT_EQ(screen_attribute(1, 22), 0x70);
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(screen_dump().find("N - to begin a New"), std::string::npos);

    scenario_keys({"F5", "SPACE"});
    EXPECT_EQ(screen_text(5, 17, 8), "  Milk  ");
    // A single ESC in the editor ends the Tables screen too; its menu is not shown again.
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
}

TEST_F(TablesScreen, WaysOut) {
    // The last case shows that a switch made inside the editor passes through the Tables screen:
    // F9 there gives 8 here.
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        int result;
    } cases[] = {
        {"ESC", {"ESC"}, ended_back},
        {"F1 on a loaded diet", {"F1", "ENTER"}, 0},
        {"F3 moved on to Tables", {"F3", "TAB"}, 3},
        {"the editor's F9", {"F5", "SPACE", "F9"}, 8},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        tables_fresh();
        // With a diet loaded, ENTER at the F1 document menu goes straight to it, which gives
        // choice 0.
        documents[kind_diet].loaded = 1;
        scenario_start(run_tables_screen);
        for (const char* key : test.keys) scenario_keys({key});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), test.result);
    }
}

}  // namespace
