// A food's plain name and ten more values, found by its record or by a line's name, and read again when
// items.asc or itemsext.asc changes on disk.
#include "fooditems/food_extras.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fooditems/food_extras_names.h"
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

TEST(FoodExtras, EveryRecordIsFoundByItsNameAsALineGivesIt) {
    // Thousands of names, some twice and some only in case apart: each name, in either case and with
    // blanks after it, finds the first record of it, whatever slots the others took.
    std::vector<std::string> names;
    for (int food = 0; food < 3000; ++food) names.push_back("FOOD " + std::to_string(food * 7919 % 10007));
    names.insert(names.end(), {"FOOD 0", "food 7919", "", "NINETEEN CHARACTERS"});
    std::string records;
    for (const std::string& name : names) records += name + std::string(item_line_length - name.size(), ' ');
    RecordNames found;
    record_names_build(records.data(), names.size(), found);
    auto upper = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    std::map<std::string, size_t> firsts;
    for (size_t record = 0; record < names.size(); ++record) firsts.emplace(upper(names[record]), record);
    for (size_t record = 0; record < names.size(); ++record) {
        const size_t first = firsts[upper(names[record])];
        for (const std::string& line : {names[record] + "   ", upper(names[record]), names[record]}) {
            EXPECT_EQ(record_names_find(found, line.c_str(), line.size()), static_cast<int64_t>(first)) << line;
        }
    }
    EXPECT_EQ(record_names_find(found, "FOOD 7919", 9), 1);
    EXPECT_EQ(record_names_find(found, "food 7919", 9), 1);
    // Names no record has: one only beginning a name, one longer than a name may be.
    EXPECT_EQ(record_names_find(found, "FOOD", 4), -1);
    EXPECT_EQ(record_names_find(found, "NINETEEN CHARACTERSX", 20), -1);
    EXPECT_EQ(record_names_find(RecordNames{}, "FOOD 0", 6), -1);
}

}  // namespace
