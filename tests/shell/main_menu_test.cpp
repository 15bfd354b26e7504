// The main menu: moving along the key bar, Execute and dispatch, function keys, and the exit sequence.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "documents/switching.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "plan/entry_blocks.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "shell/dispatch.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

// Plays scripted key presses into the shell on a headless 25 by 80 screen and checks the text,
// attributes, alarm count, program state and files that result. The main menu tests run the whole
// program from its main menu, while the later ones run dispatch or switch_function alone as the
// scenario and read the outcome as a number through ending_code. Tests that go through a table of
// cases call shell_fresh before each case, because program state is global and one case would
// otherwise colour the next. A scenario that may still be waiting for a key is ended with
// scenario_stop.
class MainMenu : public ShellTest {};

TEST_F(MainMenu, KeyBarMovesAndWrapsAroundItsSevenPositions) {
    struct Case {
        std::initializer_list<const char*> keys;
        int position;
    };
    // Positions run from 0 to 6 and wrap at both ends: LEFT twice from 0 goes to 6 and then 5, and
    // seven TABs come back to 0. BS moves backwards like S-TAB, so three TABs and a BS end at 2.
    const Case cases[] = {
        {{"TAB"}, 1},
        {{"RIGHT", "RIGHT"}, 2},
        {{"S-TAB"}, 6},
        {{"BS"}, 6},
        {{"LEFT", "LEFT"}, 5},
        {{"S-TAB", "TAB"}, 0},
        {{"TAB", "TAB", "TAB", "TAB", "TAB", "TAB", "TAB"}, 0},
        {{"TAB", "TAB", "TAB", "BS"}, 2},
    };
    for (const Case& c : cases) {
        shell_fresh();
        start_at_main_menu();
        ASSERT_EQ(highlighted_key_bar_position(), 0);
        scenario_keys(c.keys);
        EXPECT_EQ(highlighted_key_bar_position(), c.position) << "after " << *c.keys.begin() << " x" << c.keys.size();
        EXPECT_EQ(headless_beep_count(), 0);
        scenario_stop();
    }
}

TEST_F(MainMenu, KeysWithoutMeaningSoundTheAlarmAndKeepTheChoice) {
    start_at_main_menu();
    // TAB moves to position 1; x, F7, UP and SPACE then sound one alarm apiece, which makes the 4
    // expected below, and the highlight stays where TAB left it.
    scenario_keys({"TAB", "x", "F7", "UP", "SPACE"});
    EXPECT_EQ(headless_beep_count(), 4);
    EXPECT_EQ(highlighted_key_bar_position(), 1);
    EXPECT_FALSE(scenario_finished());
}

TEST_F(MainMenu, EnterOnAPositionWithoutAFunctionSoundsTheAlarmAndStays) {
    // These are the bar positions past Tables, which is 3. The number of TABs pressed is also the
    // position reached, so it serves as the expected highlight too.
    const int tabs[] = {4, 5, 6};
    for (int count : tabs) {
        shell_fresh();
        start_at_main_menu();
        for (int i = 0; i < count; ++i) scenario_keys({"TAB"});
        scenario_keys({"ENTER"});
        EXPECT_EQ(headless_beep_count(), 1) << count;
        EXPECT_SHOWN(24, 1, "Press Fkey to proceed, ESC to EXIT...");
        EXPECT_EQ(screen_attribute(24, 1), 0x74);
        EXPECT_EQ(highlighted_key_bar_position(), count);
        EXPECT_FALSE(scenario_finished()) << count;
        scenario_stop();
    }
}

TEST_F(MainMenu, PrintAndHelpHighlightNothingAndTheBarIsEnteredAgainAtAnEnd) {
    struct Case {
        const char* function_key;
        const char* move;
        int position;
    };
    // With nothing highlighted, a forward key enters the bar at 0 and a backward key at 6,
    // wherever the highlight was before F9 or F10.
    const Case cases[] = {{"F9", "TAB", 0}, {"F9", "BS", 6}, {"F10", "RIGHT", 0}, {"F10", "S-TAB", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function_key);
        shell_fresh();
        start_at_main_menu();
        scenario_keys({c.function_key});
        // -1 stands for no highlighted position.
        EXPECT_EQ(highlighted_key_bar_position(), -1);
        // With no document opened Print says so and waits for a key; Help without help.txt likewise.
        if (std::string(c.function_key) == "F9")
            EXPECT_SHOWN(5, 3, "║   Must load a Diet, Menu, or Recipe to print first.         ║");
        else
            EXPECT_SHOWN(24, 1, "Can't open help file...");
        // Any key would do for the waiting message; this one is used up by it and brings the
        // prompt back. Neither function nor document may be left active afterwards.
        scenario_keys({"SPACE"});
        EXPECT_SHOWN(24, 1, "Press Fkey to proceed, ESC to EXIT...");
        EXPECT_EQ(run_day_work().active_function, choice_none);
        EXPECT_EQ(run_day_work().active_document, kind_none);
        scenario_keys({c.move});
        EXPECT_EQ(highlighted_key_bar_position(), c.position) << c.move;
        scenario_stop();
    }
}

TEST_F(MainMenu, EscEndsTheProgramOnAClearedScreen) {
    start_at_main_menu();
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(screen_row(row), std::string(80, ' ')) << row;
        // ASSERT rather than EXPECT, so that a wrong attribute stops the test at its first cell
        // instead of reporting up to 2000 of them.
        for (int column = 0; column < 80; ++column) ASSERT_EQ(screen_attribute(row, column), 0x02);
    }
    EXPECT_TRUE(pc_cursor_visible());
    EXPECT_EQ(pc_cursor().start_line, 6);
    EXPECT_EQ(pc_cursor().end_line, 7);
}

TEST_F(MainMenu, DocumentMenuEscKeepsTheChoiceAndMovesGoToTheNeighbour) {
    start_at_main_menu();
    scenario_keys({"F3"});
    EXPECT_EQ(screen_text(8, 5, 25), "N - to begin a New Recipe");
    EXPECT_EQ(highlighted_key_bar_position(), 2);
    // LEFT in the Recipe document menu goes to the Menu document menu.
    scenario_keys({"LEFT"});
    EXPECT_EQ(screen_text(8, 5, 23), "N - to begin a New Menu");
    EXPECT_EQ(highlighted_key_bar_position(), 1);
    // ESC takes the document menu off the screen but leaves the highlight on Menu, the neighbour
    // LEFT had moved to, not on Recipe where F3 began.
    scenario_keys({"ESC"});
    EXPECT_EQ(highlighted_key_bar_position(), 1);
    EXPECT_EQ(screen_text(8, 5, 23), std::string(23, ' '));
    EXPECT_FALSE(scenario_finished());
}

TEST_F(MainMenu, RightFromTheRecipeDocumentMenuEntersTablesDirectly) {
    start_at_main_menu();
    scenario_keys({"F3", "RIGHT"});
    // Tables has no document menu: the main loop goes straight into its screen.
    EXPECT_EQ(run_day_work().active_function, choice_tables);
    EXPECT_NE(screen_text(8, 5, 25), "N - to begin a New Recipe");
}

TEST_F(MainMenu, ExitOffersEachChangedDocumentInTurn) {
    start_at_main_menu();
    set_document(kind_diet, "ABC", true);
    set_document(kind_menu, "MEALS", false);
    set_document(kind_recipe, "SOUP", true);
    // The offers go in the order diet, menu, recipe. MEALS is unchanged, so it is passed over and
    // no MEALS.mn is written.
    scenario_keys({"ESC"});
    EXPECT_SHOWN(24, 1, "Diet ABC changed.  Press ENTER to save it, enter new name, or press ESC.");
    EXPECT_SHOWN(12, 16, "Type name of Diet: ABC");
    scenario_keys({"ENTER"});
    EXPECT_EQ(read_file("ABC.dt").size(), 182u);
    EXPECT_SHOWN(24, 1, "Recipe SOUP changed.  Press ENTER to save it, enter new name, or press ESC.");
    // Declining does not stop the exit. The recipe keeps its changed flag and gets no file,
    // whereas the saved diet has its flag cleared.
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(documents[kind_diet].changed, 0);
    EXPECT_EQ(documents[kind_recipe].changed, 1);
    EXPECT_FALSE(file_exists("SOUP.rc"));
    EXPECT_FALSE(file_exists("MEALS.mn"));
}

TEST_F(MainMenu, AFailedSaveAtExitGoesBackToTheMainMenu) {
    start_at_main_menu();
    set_document(kind_diet, "BAD", true);
    ASSERT_EQ(mkdir("BAD.dt", 0755), 0);  // a directory cannot be replaced by the diet
    // ESC starts the exit and ENTER accepts the offered name, so the save is tried and fails.
    scenario_keys({"ESC", "ENTER"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Can't save BAD");
    // The flag has to survive the failed save: it is what makes the next ESC offer the diet again
    // instead of ending the program and losing the work.
    EXPECT_EQ(documents[kind_diet].changed, 1);
    EXPECT_EQ(highlighted_key_bar_position(), 0);

    // Once the save can succeed, or the user declines it, the program ends.
    ASSERT_EQ(rmdir("BAD.dt"), 0);
    scenario_keys({"ESC", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(read_file("BAD.dt").size(), 182u);
}

TEST_F(MainMenu, ExitSavesUnderANewNameTyped) {
    start_at_main_menu();
    set_document(kind_diet, "ABC", true);
    // TAB empties the name box, so what is typed replaces ABC rather than adding to it. The
    // lower-case name comes out in capitals, both in the file name and as the document's own name.
    scenario_keys({"ESC", "TAB", "other", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_TRUE(file_exists("OTHER.dt"));
    EXPECT_FALSE(file_exists("ABC.dt"));
    EXPECT_STREQ(documents[kind_diet].name, "OTHER");
}

class Dispatch : public ShellTest {};

TEST_F(Dispatch, SetsTheActiveFunctionAndDocumentOnlyForItsOwnChoices) {
    struct Case {
        int16_t choice;
        int16_t function;
        int16_t document;
    };
    // Starting from function 0 and document 0 each time; the screen entered may wait for keys.
    const Case cases[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 0}};
    for (const Case& c : cases) {
        shell_fresh();
        run_day_work().active_function = choice_diet;
        run_day_work().active_document = kind_diet;
        // Static, so that the lambda can use it without a capture. The value is assigned on its
        // own line because a static's initializer runs once and would keep the first case's choice
        // for all the others.
        static MainChoice choice;
        choice = static_cast<MainChoice>(c.choice);
        scenario_start([] { return ending_code(dispatch(run_day_work(), choice)); });
        EXPECT_EQ(choice_number(run_day_work().active_function), c.function) << c.choice;
        EXPECT_EQ(kind_index(run_day_work().active_document), c.document) << c.choice;
        EXPECT_EQ(headless_beep_count(), 0) << c.choice;
        scenario_stop();
    }
}

TEST_F(Dispatch, AChoiceWithoutAFunctionSoundsTheAlarmAndReturnsToTheMainMenu) {
    // Takes in numbers on the bar, just past it, below zero and above the last function key. 8 and
    // 9 are left out, since they do have functions; F10 gives 9 in the Switching cases.
    const int16_t choices[] = {4, 5, 6, 7, -1, 10, 12};
    for (int16_t value : choices) {
        shell_fresh();
        run_day_work().active_function = choice_diet;
        run_day_work().active_document = kind_diet;
        static MainChoice choice;
        choice = static_cast<MainChoice>(value);
        scenario_start([] { return ending_code(dispatch(run_day_work(), choice)); });
        ASSERT_TRUE(scenario_finished()) << value;
        EXPECT_EQ(scenario_result(), ended_back) << value;
        // A refused choice must leave the active function and document as they were, so the diet
        // set before the call is still there.
        EXPECT_EQ(run_day_work().active_function, choice_diet) << value;
        EXPECT_EQ(run_day_work().active_document, kind_diet) << value;
        EXPECT_EQ(headless_beep_count(), 1) << value;
    }
}

class Switching : public ShellTest {};

TEST_F(Switching, RunsDocumentMenusUntilTheUserSettles) {
    struct Case {
        int16_t choice;
        std::initializer_list<const char*> keys;
        int result;
    };
    // The result is the choice settled on, or ended_stay after ESC. In the last case S-TAB goes
    // from the Menu document menu (1) to the Diet one (0), and F10 there gives 9.
    const Case cases[] = {
        {3, {}, 3},                 // no document menu for Tables
        {8, {}, 8},
        {0, {"ESC"}, ended_stay},   // the screen stays
        {0, {"TAB", "ESC"}, ended_stay},
        {0, {"F4"}, 3},
        {2, {"RIGHT"}, 3},
        {1, {"S-TAB", "F10"}, 9},
    };
    for (const Case& c : cases) {
        shell_fresh();
        static MainChoice choice;
        choice = static_cast<MainChoice>(c.choice);
        scenario_start([] { return ending_code(switch_function(choice)); });
        // Choices without a document menu return at once, with no key to wait for, so no keys are
        // sent for them.
        if (c.keys.size() > 0) scenario_keys(c.keys);
        ASSERT_TRUE(scenario_finished()) << c.choice;
        EXPECT_EQ(scenario_result(), c.result) << c.choice;
        scenario_stop();
    }
}

// A plain TEST without the ShellTest fixture, so it resets the headless platform and makes its own
// working directory.
TEST(ItemMessagesOnScreen, KorvaleInstallsThemAtStartUp) {
    headless_reset();
    // Emptied first, so that the texts and the report function found after the start can only have
    // been put there by korvale_run.
    item_messages = ItemMessages{};
    ASSERT_FALSE(make_work_dir().empty());
    scenario_start(korvale_run);
    EXPECT_STREQ(item_messages.texts[item_message_cant_open_item_file], "Can't open item file...");
    EXPECT_EQ(item_messages.report, item_messages_on_screen().report);
    scenario_stop();
    forget_index();
    // The new directory holds no items.asc, so the open fails. The text on the bottom row shows
    // that the failure went through the installed report function, not just that the pointer was
    // set.
    EXPECT_EQ(open_item_file(), -1);
    EXPECT_EQ(screen_text(24, 1, 23), "Can't open item file...");
}

}  // namespace
