// The food item table editor with the Menu screen: a food renamed in the editor, F2, and the Menu screen finds it.
#include <gtest/gtest.h>

#include "fooditems/item_fixture.h"
#include "fooditems/table_journal.h"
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

TEST_F(ItemEditorFlow, AHangUpInTheMiddleOfAFoodKeepsWhatWasTypedAndItsUnits) {
    std::vector<std::string> records = item_records({"APPLE", "BANANA", "CARROT", "DATE", "EGG"}, 5);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    scenario_start(korvale_run);
    // BANANA's protein 30.0, left with TAB for its fat, where 9.00 is typed and the field is not left.
    scenario_keys({"ENTER", "ESC", "F4", "F6", "x", "DOWN", "TAB", "TAB", "TAB", "TAB", "30.0", "TAB", "9.00"});
    scenario_hangup();
    std::vector<unsigned char> table = read_file("items.asc");
    const std::string banana(table.begin() + 102, table.begin() + 202);
    EXPECT_EQ(banana.substr(item_column_protein, 4), "30.0");
    EXPECT_EQ(banana.substr(item_column_fat, 4), "9.00");
    // Its units made from the new values, as leaving the line makes them: the protein beyond one Milk is Meat.
    std::string meat = banana.substr(item_column_eu + 4 * 5, 4);
    meat.erase(meat.find_last_not_of(' ') + 1);
    EXPECT_NE(meat, "0");
    EXPECT_NE(meat, "");
}

// A food's new calories are shown before their syncs; a sync that then fails says so at once, and the table
// on disk keeps what it held.
TEST_F(ItemEditorFlow, AChangeWhoseSyncFailsAfterItsAnswerSaysSoAndChangesNothing) {
    std::vector<std::string> records = item_records({"APPLE", "BANANA", "CARROT"}, 2);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    scenario_start(korvale_run);
    scenario_keys({"ENTER", "ESC", "F4", "F6", "x", "DOWN", "TAB", "TAB", "77  "});
    table_test_hooks.journal_fault = 3;
    scenario_keys({"DOWN"});
    table_test_hooks.journal_fault = 0;
    EXPECT_SHOWN(24, 1, "Can't write item file...");
    EXPECT_SHOWN(9, 36, "150 ");  // the page shows the table as it is
    const std::string before = item_table(records);
    EXPECT_EQ(read_file("items.asc"), std::vector<unsigned char>(before.begin(), before.end()));
    EXPECT_FALSE(file_exists("items.jnl"));
    // The next change is written as if nothing had happened.
    scenario_keys({"UP", "88  ", "DOWN"});
    std::vector<unsigned char> table = read_file("items.asc");
    EXPECT_EQ(std::string(table.begin() + item_line_length + item_column_calories,
                          table.begin() + item_line_length + item_column_calories + 4), "88  ");
}

}  // namespace
