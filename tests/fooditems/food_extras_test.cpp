// A food's plain name and ten more values, found by its record or by a line's name, and read again when
// items.asc or itemsext.asc changes on disk.
#include "fooditems/food_extras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/food_table.h"
#include "fooditems/item_fixture.h"
#include "support/workdir.h"

namespace {

std::string side_line(const std::string& record, const std::string& plain, const std::string& sodium) {
    std::string values;
    for (int i = 0; i < side_value_count; ++i) {
        std::string field = i == side_sodium ? sodium : "unknown";
        values += std::string(side_value_width - field.size(), ' ') + field;
    }
    return record.substr(0, side_key_length) + "|" + plain + std::string(side_plain_name_length - plain.size(), ' ') +
           values + "\r\n";
}

TEST(FoodExtras, FoundByRecordAndByNameAndReadAgainWhenTheFilesChange) {
    ASSERT_FALSE(make_work_dir().empty());
    FoodTable table{};
    std::vector<std::string> records = item_records({"EGG,HARD-BLD", "APPLES,RAW"}, 1);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    // No side file: every value unknown, the plain name the table's own spelt out (with no words file,
    // only in lower case).
    EXPECT_FALSE(food_extras_named(table, "EGG,HARD-BLD").known[side_sodium]);
    EXPECT_EQ(food_plain_name(table, "EGG,HARD-BLD"), "Egg, hard-bld");
    EXPECT_EQ(food_extras_refusal(table), "");

    ASSERT_TRUE(write_file("itemsext.asc", side_line(records[0], "Egg, hard-boiled", "124") +
                                               side_line(records[1], "Apple", "2") + side_line(records[2], "", "unknown")));
    EXPECT_EQ(food_plain_name(table, "egg,hard-bld  "), "Egg, hard-boiled");
    EXPECT_EQ(food_extras_named(table, "EGG,HARD-BLD").values[side_sodium], 124);
    EXPECT_EQ(food_extras_of_record(table, 1).plain_name, "Apple");
    // A name that only begins a food's name names no food.
    EXPECT_FALSE(food_extras_named(table, "EGG").known[side_sodium]);
    EXPECT_FALSE(food_extras_of_record(table, 7).known[side_sodium]);

    // The table renamed on disk: the old line's key no longer matches, so its values are nobody's.
    records[0] = item_record("EGG,POACHED");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    EXPECT_FALSE(food_extras_named(table, "EGG,POACHED").known[side_sodium]);
    EXPECT_EQ(food_plain_name(table, "EGG,HARD-BLD"), "Egg, hard-bld");

    // A damaged side file: refused once, named, and every value unknown.
    ASSERT_TRUE(write_file("itemsext.asc", "not a side file\r\n"));
    EXPECT_FALSE(food_extras_of_record(table, 1).known[side_sodium]);
    std::string refusal = food_extras_refusal(table);
    EXPECT_NE(refusal.find("itemsext.asc"), std::string::npos) << refusal;
    EXPECT_EQ(food_extras_refusal(table), "");
}

TEST(FoodExtras, HeldTheyStayAsTheyWereAndLetGoTheyAreReadAgain) {
    ASSERT_FALSE(make_work_dir().empty());
    FoodTable table{};
    const std::vector<std::string> records = item_records({"APPLES,RAW"}, 0);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsext.asc", side_line(records[0], "Apple", "2")));
    food_extras_hold(table);
    EXPECT_EQ(food_plain_name(table, "APPLES,RAW"), "Apple");
    ASSERT_TRUE(write_file("itemsext.asc", side_line(records[0], "Raw apple", "3")));
    EXPECT_EQ(food_plain_name(table, "APPLES,RAW"), "Apple");
    food_extras_let_go(table);
    EXPECT_EQ(food_plain_name(table, "APPLES,RAW"), "Raw apple");
    EXPECT_EQ(food_extras_named(table, "APPLES,RAW").values[side_sodium], 3);
    // A hold looks at the files first: what changed before it is seen.
    ASSERT_TRUE(write_file("itemsext.asc", side_line(records[0], "Apple, raw", "4")));
    food_extras_hold(table);
    EXPECT_EQ(food_plain_name(table, "APPLES,RAW"), "Apple, raw");
    food_extras_let_go(table);
}

}  // namespace
