// The food item table editor with the Menu screen: a food renamed in the editor, F2, and the Menu screen finds it.
#include <gtest/gtest.h>

#include "fooditems/item_fixture.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"

namespace {

class ItemEditorFlow : public ShellTest {};

TEST_F(ItemEditorFlow, AFoodChangedInTheEditorIsOnTheMenuScreen) {
    std::vector<std::string> records = item_records({"APPLE", "BANANA", "CARROT", "DATE", "EGG"}, 5);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    scenario_start(korvale_run);
    scenario_keys({"ENTER", "ESC", "F4", "F6", "x"});
    EXPECT_SHOWN(9, 3, "│BANANA ");
    // BANANA becomes YAM, sorting after every other food, with 77 calories; then on to a new menu.
    scenario_keys({"DOWN", "YAM   ", "TAB", "TAB", "77  ", "F2", "N", "lunch", "ENTER", "x", "ENTER", "x"});
    EXPECT_SHOWN(13, 3, "│Item (↑↓ PgUp PgDn) │");
    scenario_keys({"yam", "DOWN"});
    EXPECT_SHOWN(15, 3, "│YAM                 │");
    EXPECT_EQ(screen_text(15, 65, 10), "      77.0");
    scenario_keys({"UP", "banana", "DOWN"});
    EXPECT_SHOWN(24, 1, "Item not found...");  // the old name is gone from the index
}

TEST_F(ItemEditorFlow, AHangUpInTheEditorLeavesTheTableAndItsIndexInStep) {
    std::vector<std::string> records = item_records({"APPLE", "BANANA", "CARROT", "DATE", "EGG"}, 5);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    scenario_start(korvale_run);
    // BANANA becomes YAM, and the cursor leaves it for the page below, which writes the page.
    scenario_keys({"ENTER", "ESC", "F4", "F6", "x", "DOWN", "YAM   ", "C-END"});
    scenario_hangup();
    forget_index();
    ASSERT_EQ(open_item_file(), 0);
    int16_t position = index_lookup("YAM");
    ASSERT_EQ(find_item("YAM", position < 0 ? 0 : position), 0);
    EXPECT_EQ(std::string(current_item.name).substr(0, 3), "YAM");
    close_item_file();
}

}  // namespace
