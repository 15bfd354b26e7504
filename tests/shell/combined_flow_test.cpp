// The shell together with the Diet screen: from the welcome screen through a new diet to saving it at exit.
#include <gtest/gtest.h>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

class CombinedFlow : public ShellTest {};

TEST_F(CombinedFlow, ANewDietIsWorkedOnAndSavedAtExit) {
    scenario_start(korvale_run);
    scenario_keys({"ENTER", "N", "week", "ENTER"});
    EXPECT_EQ(run_day_work().active_function, choice_diet);
    EXPECT_EQ(run_day_work().active_document, kind_diet);
    EXPECT_STREQ(documents[kind_diet].name, "WEEK");
    // Past the Diet screen's help box; ENTER there changes the diet; ESC leaves the screen.
    scenario_keys({"x", "ENTER", "ESC"});
    EXPECT_SHOWN(24, 1, "Press Fkey to proceed, ESC to EXIT...");
    EXPECT_EQ(highlighted_key_bar_position(), 0);
    ASSERT_EQ(documents[kind_diet].changed, 1);

    // Back through the main menu the loaded diet has the tall document menu.
    scenario_keys({"F1"});
    EXPECT_SHOWN(9, 13, "(WEEK)");
    scenario_keys({"ESC", "ESC"});
    EXPECT_SHOWN(24, 1, "Diet WEEK changed.  Press ENTER to save it, enter new name, or press ESC.");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(read_file("WEEK.dt").size(), 182u);
}

TEST_F(CombinedFlow, AFunctionKeyOnTheDietScreenRunsTheNextDocumentMenu) {
    scenario_start(korvale_run);
    scenario_keys({"ENTER", "N", "week", "ENTER", "x"});
    scenario_keys({"F3"});
    EXPECT_SHOWN(8, 5, "N - to begin a New Recipe");
    // ESC there stays on the Diet screen.
    scenario_keys({"ESC"});
    EXPECT_NE(shown_as(8, 5, "N - to begin a New Recipe"), "N - to begin a New Recipe");
    EXPECT_FALSE(scenario_finished());
}

}  // namespace
