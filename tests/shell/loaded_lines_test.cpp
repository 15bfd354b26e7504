// A menu loaded after its foods changed in the table: every line is the food of its whole saved name, and
// the load says how many it could not find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"

namespace {

class LoadedLines : public ShellTest {
protected:
    static void write_table(const std::vector<std::string>& names) {
        std::vector<std::string> records = item_records(names, 3);
        for (std::string& record : records) item_place(record, item_column_measure, "each");
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    }
};

TEST_F(LoadedLines, ALineOfADeletedFoodKeepsItsNameAndQuantityAndTheLoadSaysSo) {
    write_table({"EGG,WHL,RAW", "EGG,WHL,RAW,FRZ", "MILK,WHL"});
    scenario_start(korvale_run);
    // A new menu: Breakfast of 2 EGG,WHL,RAW and 1 MILK,WHL, saved as MONDAY on the way out.
    scenario_keys({"x", "ESC", "F2", "N"});
    scenario_text("MONDAY");
    scenario_keys({"ENTER", "x", "ENTER", "x", "EGG,WHL,RAW", "TAB", "2", "TAB", "DOWN", "MILK", "TAB", "1", "TAB"});
    EXPECT_SHOWN(15, 3, "│EGG,WHL,RAW         │      2.0 │ each");
    scenario_keys({"ESC", "ESC", "F2", "S", "ENTER"});
    ASSERT_TRUE(file_exists("MONDAY.mn"));

    // EGG,WHL,RAW leaves the table; the menu is loaded again.
    write_table({"EGG,WHL,RAW,FRZ", "MILK,WHL"});
    forget_index();
    scenario_keys({"ESC", "F2", "O", "TAB"});
    scenario_text("MONDAY");
    scenario_keys({"ENTER"});
    // The message stays until a key, then the menu shows; its lines once Breakfast is planned.
    EXPECT_SHOWN(24, 1, "1 food not in the food table: kept with no values.");
    scenario_keys({"SPACE"});
    EXPECT_SHOWN(21, 4, "Calories     Plan: 0       Actual: 150");
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(15, 3, "│EGG,WHL,RAW         │      2.0 │         │");
    EXPECT_SHOWN(16, 3, "│MILK,WHL            │      1.0 │ each");
}

}  // namespace
