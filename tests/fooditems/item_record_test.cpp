// items.asc records: the fields a menu line takes, records written in place, and korvale's messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/table_change.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_record.h"
#include "fooditems/screen/item_messages_screen.h"
#include "platform/headless/headless.h"
#include "screen/box.h"
#include "support/workdir.h"

namespace {

// Checks how a fixed-column record becomes a MealEntry, how one record is overwritten in the table
// file, and which messages reach row 24 of the screen. The conversion tests work on a string in
// memory. The file tests first make a work directory, and the table must be open before a record
// is written through item_file. The message test adds the two files one at a time, so its steps
// depend on their order.
TEST(ItemRecordFields, MenuLineTakesTheColumnsOfTheRecord) {
    std::string record = item_record("Cheese, cheddar, shredded");
    item_place(record, item_column_typical_serving, " .5 ");
    item_place(record, item_column_measure, "Servings ");
    item_place(record, item_column_grams, "12.5");
    item_place(record, item_column_calories, "12.5");
    item_place(record, item_column_protein, "1.5 ");
    item_place(record, item_column_fat, "  .2");
    item_place(record, item_column_carbohydrate, "    ");
    const char* eu[6] = {"  80", ".25 ", "    ", " 1.5", "700 ", "2.05"};
    for (int group = 0; group < 6; ++group) item_place(record, item_column_eu + 5 * group, eu[group]);

    MealEntry entry;
    // The 0x55 fill leaves no byte zero, so the zero quantity and carbohydrate below, and the NUL
    // that ends each text, must come from the conversion.
    std::memset(&entry, 0x55, sizeof entry);
    item_record_to_entry(record.c_str(), &entry);
    EXPECT_STREQ(entry.name, "Cheese, cheddar, sh");  // 19 characters
    EXPECT_EQ(entry.quantity, 0);
    EXPECT_STREQ(entry.measure, "Serving");  // 7 characters
    EXPECT_STREQ(entry.typical_serving, " .5 ");
    EXPECT_EQ(entry.grams, 12);              // a whole number: the point ends it
    EXPECT_EQ(entry.calories, 1250);         // hundredths
    EXPECT_EQ(entry.protein, 150);
    EXPECT_EQ(entry.fat, 20);
    EXPECT_EQ(entry.carbohydrate, 0);
    // Values are in hundredths: 2.05 gives 205 and a blank field 0. 700 gives 70000, and 70000 -
    // 65536 = 4464.
    const uint16_t expected_eu[6] = {8000, 25, 0, 150, 4464, 205};  // 700 wraps in 16 bits
    for (int group = 0; group < 6; ++group) EXPECT_EQ(entry.eu[group], expected_eu[group]) << group;
}

// 9999 gives 999900 hundredths, which 16 bits would cut to 16860.
TEST(ItemRecordFields, CaloriesPerMeasureAreNotHeldTo16Bits) {
    std::string record = item_record("Pizza, whole");
    item_place(record, item_column_calories, "9999");
    MealEntry entry;
    item_record_to_entry(record.c_str(), &entry);
    EXPECT_EQ(entry.calories, 999900u);
}

TEST(ItemRecordWrite, OverwritesOneRecordAndLeavesItsLineEnd) {
    ASSERT_FALSE(make_work_dir().empty());
    std::string table = item_table(item_records({"Apple", "Banana", "Cherry"}, 0));
    ASSERT_TRUE(write_file("Items.ASC", table));
    ASSERT_EQ(open_item_file(), 0);
    std::string replacement(item_record_length, '\xDB');
    // The NUL must reach the file like any other byte: the record is written by its length, not as
    // text that ends at a NUL.
    replacement[item_column_filler] = '\0';
    ASSERT_EQ(write_item_record(item_file, 1, replacement.c_str()), 0);
    close_item_file();

    std::string expected = table;
    // Record 1 starts one line length in, and only the record length is replaced, so its CR LF and
    // both neighbours must come back unchanged.
    expected.replace(item_line_length, item_record_length, replacement);
    std::vector<unsigned char> after = read_file("Items.ASC");
    EXPECT_EQ(std::string(after.begin(), after.end()), expected);
}

// korvale shows the item messages on the message line.
TEST(ItemMessagesOnScreen, FailuresAndTheIndexWriteShowOnRow24) {
    headless_reset();
    forget_index();
    item_messages_use_screen();
    ASSERT_FALSE(make_work_dir().empty());

    EXPECT_EQ(open_item_file(), -1);
    EXPECT_EQ(screen_text(24, 0, 25), " Can't open item file... ");
    EXPECT_EQ(screen_attribute(24, 1), 0x74);

    clear_message_line();
    EXPECT_EQ(index_lookup("Apple"), -1);
    EXPECT_EQ(screen_text(24, 1, 24), "Can't open item index...");

    ASSERT_TRUE(write_file("items.asc", item_table(item_records({"Apple"}, 1))));
    TableChange change;
    // The failed lookup left this same text on the line; without clearing it, the check below
    // would pass even if table_change_begin said nothing.
    clear_message_line();
    EXPECT_EQ(table_change_begin(&change), -1);
    EXPECT_EQ(screen_text(24, 1, 24), "Can't open item index...");
    EXPECT_FALSE(file_exists("itemsptr.dat"));

    ASSERT_TRUE(write_file("itemsptr.dat", index_bytes({{"Appl", 0}, {"~~~~", 1}})));
    clear_message_line();
    EXPECT_EQ(index_lookup("Apple"), 0);
    EXPECT_EQ(screen_text(24, 1, 24), std::string(24, ' '));
    ASSERT_EQ(table_change_begin(&change), 0);
    ASSERT_EQ(table_change_put(&change, 1, item_record("Banana").c_str()), 0);
    EXPECT_EQ(table_change_commit(&change), 0);
    table_change_end(&change);
    EXPECT_EQ(screen_text(24, 1, 37), "Writing new item index...please wait ");
    EXPECT_EQ(screen_attribute(24, 36), 0x74);
}

}  // namespace
