// The shipped food table: every food is found by its own name through the index, and the index is whole.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "support/workdir.h"

namespace {

// Copies the real data files into a fresh working directory and opens them there, so the source
// tree stays untouched. The raw bytes of items.asc are kept in `table` as the reference for both
// the index and the lookups.
class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override {
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        ASSERT_TRUE(copy_into_work_dir(KORVALE_SOURCE_DIR "/data/items.asc", "items.asc"));
        ASSERT_TRUE(copy_into_work_dir(KORVALE_SOURCE_DIR "/data/itemsptr.dat", "itemsptr.dat"));
        std::vector<unsigned char> bytes = read_file("items.asc");
        table.assign(bytes.begin(), bytes.end());
        ASSERT_EQ(open_item_file(), 0);
    }
    void TearDown() override { close_item_file(); }

    std::string table;
};

TEST_F(ShippedTable, HoldsWholeRecordsAndAFullSortedIndex) {
    ASSERT_EQ(table.size() % item_line_length, 0u);
    int records = static_cast<int>(table.size() / item_line_length);
    EXPECT_LE(records, index_capacity);
    for (int n = 0; n < records; ++n) {
        std::string line = table.substr(static_cast<size_t>(n) * item_line_length, item_line_length);
        ASSERT_EQ(line.substr(item_record_length), "\r\n") << n;
        // The explicit length 3 keeps the NUL in the search set. A first match at
        // item_record_length proves that the record itself holds no CR, LF or NUL.
        ASSERT_EQ(line.find_first_of(std::string("\r\n\0", 3)), static_cast<size_t>(item_record_length)) << n;
    }

    EXPECT_EQ(read_file("itemsptr.dat").size(), static_cast<size_t>(records * index_entry_bytes));
    ASSERT_EQ(load_index(), 0);
    // index_count is the last position, one less than the number of entries, hence the <= in the
    // loop below.
    ASSERT_EQ(index_count, records - 1);
    std::set<int> seen;
    for (int i = 0; i <= index_count; ++i) {
        std::string key(index_keys[i], 4);
        ASSERT_LT(index_records[i], records) << i;
        EXPECT_EQ(key, table.substr(static_cast<size_t>(index_records[i]) * item_line_length, 4)) << i;
        if (i > 0) {
            // Equal neighbours are allowed, since names that begin with the same four characters
            // share a key.
            EXPECT_LE(index_key_compare(index_keys[i - 1], index_keys[i], 4), 0) << i;
        }
        seen.insert(index_records[i]);
    }
    // There are as many entries as records, so a full set means that no record is entered twice or
    // left out.
    EXPECT_EQ(seen.size(), static_cast<size_t>(records));
}

TEST_F(ShippedTable, EveryFoodIsFoundByItsOwnName) {
    int records = static_cast<int>(table.size() / item_line_length);
    int foods = 0;
    for (int n = 0; n < records; ++n) {
        std::string record = table.substr(static_cast<size_t>(n) * item_line_length, item_record_length);
        if (record.compare(0, 4, item_free_key) == 0) continue;
        ++foods;
        std::string name = record.substr(0, item_name_length);
        SCOPED_TRACE(name);
        int16_t position = index_lookup(name.c_str());
        ASSERT_GE(position, 0);
        // MILK,NONFAT and MILK,LF,1% FAT share the key "MILK", so the full name and fields are
        // compared below to prove that the right record was read.
        ASSERT_EQ(find_item(name.c_str(), position), 0);
        MealEntry expected;
        std::string text = record;
        text[item_column_filler] = '\0';
        item_record_to_entry(text.c_str(), &expected);
        EXPECT_EQ(entry_fields(current_item), entry_fields(expected));
        EXPECT_EQ(std::string(current_item.name), name);
    }
    // Without this, a table of free records alone would pass.
    EXPECT_GT(foods, 0);
}

}  // namespace
