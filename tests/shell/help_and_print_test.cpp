// Help and Print from the main menu and from a function screen: where the help text opens, and where
// each goes back to.
#include <gtest/gtest.h>

#include <string>

#include "choices/main_choice.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/help_fixture.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

class HelpAndPrint : public ShellTest {};

TEST_F(HelpAndPrint, FromTheMainMenuBeforeAnyFunctionItOpensAtTheFirstLine) {
    ASSERT_TRUE(write_file("help.txt", numbered_help(200)));
    scenario_start(korvale_run);
    scenario_keys({"ENTER", "ESC", "F10"});
    EXPECT_EQ(help_top_line(), 0);
    EXPECT_SHOWN(18, 5, "Line 014");
    std::string rule;
    for (int i = 0; i < 66; ++i) rule += "═";
    EXPECT_SHOWN(3, 3, "╔" + rule + "╗");
    EXPECT_SHOWN(19, 3, "╚" + rule + "╝");
    EXPECT_SHOWN(4, 4, " ");
    EXPECT_SHOWN(23, 1, "↑↓ PgUp PgDn Home End to view, ESC to exit");
    EXPECT_EQ(screen_attribute(23, 1), 0x71);
    EXPECT_EQ(screen_attribute(4, 5), 0x1E);
    EXPECT_EQ(screen_attribute(4, 4), 0x02);
    EXPECT_EQ(screen_attribute(3, 3), 0x02);
    // Nothing after the end mark ever shows.
    scenario_keys({"END"});
    EXPECT_EQ(help_top_line(), 185);
    EXPECT_SHOWN(18, 5, "Line 199");
    scenario_keys({"ESC"});
    EXPECT_SHOWN(24, 1, "Press Fkey to proceed, ESC to EXIT...");
}

TEST_F(HelpAndPrint, FromTheDietScreenItOpensAtTheDietSectionAndGoesBackThere) {
    ASSERT_TRUE(write_file("help.txt", numbered_help(200)));
    scenario_start(korvale_run);
    // Past the welcome screen, a new diet named JANE, past the Diet screen's help box.
    scenario_keys({"ENTER", "N", "JANE", "ENTER", "SPACE", "F10"});
    EXPECT_EQ(run_day_work().active_function, choice_diet);
    EXPECT_EQ(help_top_line(), 116);
    EXPECT_SHOWN(18, 5, "Line 130");
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_text(4, 29, 14), "BASIS FOR DIET");
}

}  // namespace
