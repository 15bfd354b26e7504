// The diet on the screen and the diet in the file: another diet loaded or begun from inside the Diet
// screen shows and holds exactly what its file holds, and every edit of a value is a change that is
// offered for saving and kept on a hang-up.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "documents/documents.h"
#include "plan/diet_basis.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

class DietDocuments : public ShellTest {
protected:
    // A new diet NAME with the basis typed (TAB after each field), saved with S; the first one puts the
    // Diet screen's help box away.
    static void make_diet(const char* name, std::initializer_list<const char*> basis) {
        static bool help_shown = false;
        scenario_keys({"F1", "N"});
        scenario_text(name);
        scenario_keys({"ENTER"});
        if (!help_shown) scenario_keys({"SPACE"});
        help_shown = true;
        for (const char* text : basis) scenario_keys({text, "TAB"});
        scenario_keys({"F1", "S", "ENTER", "ENTER"});  // saved, and on with it
        ASSERT_TRUE(file_exists(std::string(name) + ".dt"));
    }
};

TEST_F(DietDocuments, ADietLoadedFromTheDietScreenIsWhatItsFileHolds) {
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC"});
    make_diet("ONE", {"62", "M", "N", "N", "210", "70", "A"});
    make_diet("TWO", {"28", "F", "Y", "N", "130", "64", "L"});
    const std::vector<unsigned char> two = read_file("TWO.dt");

    // ONE on the screen; F1, O, TWO: TWO's basis shows, and saving it writes TWO.dt as it was.
    scenario_keys({"F1", "O", "TAB"});
    scenario_text("ONE");
    scenario_keys({"ENTER", "F1", "O", "TAB"});
    scenario_text("TWO");
    scenario_keys({"ENTER"});
    EXPECT_EQ(run_day_work().diet.basis.age, 28);
    EXPECT_EQ(run_day_work().diet.basis.sex, 'F');
    EXPECT_EQ(documents[kind_diet].changed, 0);
    EXPECT_SHOWN(9, 3, "│  28 │ F │Lact:N  │    130 │     64 │");
    scenario_keys({"F1", "S", "ENTER", "Y", "ENTER"});  // replacing TWO.dt
    EXPECT_EQ(read_file("TWO.dt"), two);

    // F1, N: a new diet's blanks, none of the previous client's basis.
    scenario_keys({"F1", "N"});
    scenario_text("THREE");
    scenario_keys({"ENTER"});
    EXPECT_EQ(run_day_work().diet.basis.age, 0);
    EXPECT_EQ(run_day_work().diet.basis.weight, 0);
    EXPECT_SHOWN(9, 3, "│     │   │Lact:N  │      0 │      0 │");
}

TEST_F(DietDocuments, ABasisEditLeftWithTabIsOfferedAtExitAndKeptOnAHangUp) {
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC"});
    make_diet("JANE", {"35", "F", "N", "N", "150", "64", "M"});
    scenario_keys({"TAB", "TAB", "TAB", "TAB", "HOME", "160", "TAB"});  // weight 160, left with TAB
    EXPECT_EQ(run_day_work().diet.basis.weight, 160);
    EXPECT_EQ(documents[kind_diet].changed, 1);
    scenario_keys({"ESC", "ESC"});
    EXPECT_SHOWN(24, 1, "Diet JANE changed.");
    scenario_hangup();
    ASSERT_TRUE(file_exists("JANE.dt.save"));
    std::vector<unsigned char> kept = read_file("JANE.dt.save");
    ASSERT_GE(kept.size(), 7u);
    EXPECT_EQ(kept[5] | kept[6] << 8, 160);  // the weight, little-endian after age, sex, Preg and Lact
}

TEST_F(DietDocuments, ABasisFieldStillBeingTypedIsKeptOnAHangUp) {
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC"});
    make_diet("JANE", {"35", "F", "N", "N", "150", "64", "M"});
    scenario_keys({"TAB", "TAB", "TAB", "TAB", "HOME", "172"});  // weight 172 typed, the field not left
    EXPECT_EQ(documents[kind_diet].changed, 0);
    scenario_hangup();
    ASSERT_TRUE(file_exists("JANE.dt.save"));
    std::vector<unsigned char> kept = read_file("JANE.dt.save");
    ASSERT_GE(kept.size(), 7u);
    EXPECT_EQ(kept[5] | kept[6] << 8, 172);
}

TEST_F(DietDocuments, APlanCellStillBeingTypedIsKeptOnAHangUp) {
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC"});
    make_diet("JANE", {"35", "F", "N", "N", "150", "64", "M"});
    for (int field = 0; field < 8; ++field) scenario_keys({"TAB"});  // past Calories to Breakfast's Milk
    scenario_keys({"3"});
    scenario_hangup();
    std::vector<unsigned char> kept = read_file("JANE.dt.save");
    ASSERT_EQ(kept.size(), 182u);
    EXPECT_EQ(kept[14] | kept[15] << 8, 300);  // Breakfast's Milk, the first of the plan after the basis
}

TEST_F(DietDocuments, ANewDietsFieldsMovedThroughAreNoChange) {
    // The Sex field left empty is reported (a blank), which is still no sex: nothing to offer for saving.
    scenario_start(korvale_run);
    scenario_keys({"x", "N"});
    scenario_text("NEW");
    scenario_keys({"ENTER", "SPACE", "TAB", "TAB", "TAB", "TAB", "TAB", "TAB"});
    EXPECT_EQ(documents[kind_diet].changed, 0);
}

}  // namespace
