// What the screens show after a document menu: the document's name as saved, the key bar of the screen
// returned to, the function a move along the bar goes to, and no label left behind by another screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "documents/documents.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"

namespace {

class ScreenFaults : public ShellTest {
protected:
    // The program at the Diet screen with a new diet ALPHA, its help box put away.
    static void start_with_alpha() {
        scenario_start(korvale_run);
        scenario_keys({"x", "N"});
        scenario_text("ALPHA");
        scenario_keys({"ENTER", "SPACE", "35", "TAB"});
    }
};

TEST_F(ScreenFaults, ADietSavedUnderANewNameShowsItInTheMenuAndOnTheScreen) {
    start_with_alpha();
    scenario_keys({"F1", "S", "TAB"});
    scenario_text("BETA");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(file_exists("BETA.dt"));
    EXPECT_SHOWN(11, 5, "S - to Save Diet (BETA)  ");
    EXPECT_SHOWN(9, 13, "(BETA)  ");
    scenario_keys({"ESC"});
    EXPECT_SHOWN(4, 3, "│                         BASIS FOR DIET (Diet Name: BETA    )");
}

TEST_F(ScreenFaults, ADietSavedByTheOfferOfNewOrOldShowsItsNameInTheMenu) {
    for (const char* choice : {"N", "O"}) {
        SCOPED_TRACE(choice);
        shell_fresh();
        start_with_alpha();
        scenario_keys({"F1", choice, "TAB"});  // the offer to save the changed ALPHA, its name emptied
        scenario_text("BETA");
        scenario_keys({"ENTER", "ESC"});  // saved, then no other diet after all
        ASSERT_TRUE(file_exists("BETA.dt"));
        EXPECT_SHOWN(11, 5, "S - to Save Diet (BETA)  ");
        EXPECT_SHOWN(9, 13, "(BETA)  ");
        scenario_stop();
    }
}

TEST_F(ScreenFaults, ASaveThatFailsLeavesTheNameAsItWas) {
    ASSERT_TRUE(write_file("BETA.dt", std::string(182, '\0')));
    ASSERT_EQ(chmod("BETA.dt", 0444), 0);  // a file with no write permission bits is never replaced
    start_with_alpha();
    scenario_keys({"F1", "S", "TAB"});
    scenario_text("BETA");
    scenario_keys({"ENTER", "Y"});
    EXPECT_SHOWN(24, 1, "Can't save BETA");
    EXPECT_STREQ(documents[kind_diet].name, "ALPHA");
    EXPECT_SHOWN(11, 5, "S - to Save Diet (ALPHA)");
    EXPECT_EQ(documents[kind_diet].changed, 1);
}

TEST_F(ScreenFaults, BackOnTheTablesScreenTheKeyBarShowsTables) {
    start_at_main_menu();
    scenario_keys({"F4"});
    ASSERT_EQ(highlighted_key_bar_position(), 3);
    scenario_keys({"F1"});
    EXPECT_EQ(highlighted_key_bar_position(), 0);
    scenario_keys({"ESC"});
    EXPECT_EQ(highlighted_key_bar_position(), 3);
    EXPECT_NE(screen_dump().find("F5 - To View/Modify Diet Allocation"), std::string::npos);
}

TEST_F(ScreenFaults, LeftOfTheDietMenuIsHelp) {
    start_with_alpha();
    int beeps = headless_beep_count();
    scenario_keys({"F", "F2", "BS", "BS"});  // F for the Sex field the cursor is in
    EXPECT_EQ(headless_beep_count(), beeps);
    EXPECT_SHOWN(24, 1, "Can't open help file...");  // Help, at once, without a help.txt here
    EXPECT_FALSE(scenario_finished());
}

TEST_F(ScreenFaults, TheRecipeMealChoiceKeepsNothingOfTheItemList) {
    start_with_alpha();
    scenario_keys({"F7", "F3", "N"});
    scenario_text("SOUP");
    scenario_keys({"ENTER", "SPACE", "ENTER", "SPACE"});
    EXPECT_SHOWN(2, 0, "F5-");
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_text(2, 0, 3), "   ");
}

}  // namespace
