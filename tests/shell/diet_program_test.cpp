// Scenarios of the whole program around the Diet and Tables screens: the main menu's dispatch into them,
// switching between them with function keys, and the allocation tables written on the way.
#include <gtest/gtest.h>

#include <string>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "plan/diet_basis.h"
#include "plan/diet_plan.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

class DietProgram : public ::testing::Test {
protected:
    void SetUp() override { shell_fresh(); }
    void TearDown() override { scenario_stop(); }
    static bool shown(const char* text) { return screen_dump().find(text) != std::string::npos; }
};

TEST_F(DietProgram, NewDietThenTablesAndBack) {
    scenario_start(korvale_run);
    scenario_keys({"SPACE", "N"});
    scenario_text("JOHN");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(shown("Press any key to continue"));
    scenario_keys({"SPACE"});
    EXPECT_TRUE(shown("BASIS FOR DIET (Diet Name: JOHN    )"));
    EXPECT_EQ(run_day_work().diet.basis.activity, 'L');  // a new diet
    EXPECT_EQ(documents[kind_diet].loaded, 1);

    // F4 goes straight to the Tables screen, and F5 there to the allocation table editor.
    scenario_keys({"F4"});
    ASSERT_TRUE(shown("F5 - To View/Modify Diet Allocation"));
    scenario_keys({"F5", "SPACE"});
    EXPECT_TRUE(shown("F5 - PFC Allocation Table"));
    // No allocation files yet: the editor says so until a key, and edits the built-in tables.
    EXPECT_EQ(screen_text(24, 1, 22), "Can't find alloctab.eu");
    scenario_keys({"SPACE"});
    scenario_text("4");
    scenario_keys({"TAB"});
    EXPECT_EQ(screen_text(24, 1, 38), "Does NOT sum to 100%. (Sum is 101 ...)");

    // F1 from the editor: the Diet document menu, ENTER on the loaded diet; the editor has saved its tables.
    scenario_keys({"F1"});
    ASSERT_TRUE(shown("ENTER - to continue with Diet"));
    scenario_keys({"ENTER"});
    EXPECT_TRUE(shown("BASIS FOR DIET (Diet Name: JOHN    )"));
    EXPECT_FALSE(shown("Press any key to continue"));  // the help box belongs to the first entry
    EXPECT_EQ(read_file("alloctab.eu").size(), 290u);

    // F7 reads the tables as saved: Breakfast Milk 4 percent of the new diet's 1300 kcal.
    scenario_keys({"F7"});
    EXPECT_EQ(run_day_work().diet.plan.exchange_units[0][0], 1300 * 4 / 80);
    EXPECT_EQ(documents[kind_diet].changed, 1);

    scenario_keys({"ESC"});
    EXPECT_TRUE(shown("Press Fkey to proceed, ESC to EXIT..."));
    EXPECT_FALSE(scenario_finished());
}

}  // namespace
