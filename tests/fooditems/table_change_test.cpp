// A table change as a value: its puts stay its own until the commit hands them to the program's table, and
// a change reads items.asc and itemsptr.dat again only when they differ from what the program read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fooditems/food_table.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "fooditems/table_change.h"
#include "support/workdir.h"

namespace {

void make_table(const std::vector<std::string>& records) {
    ASSERT_TRUE(make_open_table(records));
    ASSERT_GE(index_lookup("A"), 0);
}

bool same_index(const ItemIndex& a, const ItemIndex& b) {
    return a.count == b.count && std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
           std::memcmp(a.records, b.records, sizeof a.records) == 0;
}

bool found(const char* name) { return find_item(name, index_lookup(name)) == 0; }

TEST(TableChange, PutsStayTheChangesOwnUntilTheCommit) {
    make_table(item_records({"Apple", "Banana"}, 2));
    const ItemIndex before = food_table.index;
    TableChange change;
    ASSERT_EQ(table_change_begin(&change), 0);
    ASSERT_EQ(table_change_put(&change, 2, item_record("Carrot").c_str()), 0);
    // The change's index holds the put; the program's does not.
    EXPECT_GE(index_position_of_record(change.index, 2), 0);
    EXPECT_EQ(std::memcmp(change.index.keys[index_position_of_record(change.index, 2)], "Carr", 4), 0);
    EXPECT_TRUE(same_index(food_table.index, before));
    table_change_end(&change);
    // Ended without commit: the program's index as it was, the files untouched.
    EXPECT_TRUE(same_index(food_table.index, before));
    EXPECT_FALSE(found("Carrot"));

    ASSERT_EQ(table_change_begin(&change), 0);
    ASSERT_EQ(table_change_put(&change, 2, item_record("Carrot").c_str()), 0);
    ASSERT_EQ(table_change_commit(&change), 0);
    table_change_end(&change);
    EXPECT_TRUE(found("Carrot"));
    EXPECT_TRUE(found("Apple"));
}

TEST(TableChange, TheTableIsReadAgainOnlyWhenItsStampDiffers) {
    make_table(item_records({"Apple", "Banana"}, 2));
    ASSERT_TRUE(food_table.table_stamp.seen);
    TableChange change;
    // The program's copy is what the change starts from while the file is as it was read.
    food_table.bytes[item_line_length + 10] = 'Q';  // seen only if the copy, not the file, is taken
    ASSERT_EQ(table_change_begin(&change), 0);
    EXPECT_EQ(change.table.bytes[item_line_length + 10], 'Q');
    table_change_end(&change);

    // Written by another hand (a new modification time): read again.
    std::vector<unsigned char> table = read_file("items.asc");
    table[item_line_length + 11] = 'R';
    ASSERT_TRUE(write_file("items.asc", table));
    struct timespec times[2] = {{0, UTIME_NOW}, {12345, 678}};
    ASSERT_EQ(utimensat(AT_FDCWD, "items.asc", times, 0), 0);
    ASSERT_EQ(table_change_begin(&change), 0);
    EXPECT_EQ(change.table.bytes[item_line_length + 10], ' ');
    EXPECT_EQ(change.table.bytes[item_line_length + 11], 'R');
    table_change_end(&change);
}

TEST(TableChange, ARecordChangedOnDiskUnderAnUnchangedStampIsNotWrittenOver) {
    make_table(item_records({"Apple", "Banana"}, 2));
    struct stat status;
    ASSERT_EQ(stat("items.asc", &status), 0);
    // Record 1 rewritten and the old modification time put back: the stamp still matches.
    std::vector<unsigned char> table = read_file("items.asc");
    std::memcpy(&table[item_line_length], "Bxnana", 6);
    ASSERT_TRUE(write_file("items.asc", table));
    struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, "items.asc", times, 0), 0);
    TableChange change;
    ASSERT_EQ(table_change_begin(&change), 0);
    ASSERT_EQ(table_change_put(&change, 1, item_record("Cherry").c_str()), 0);
    EXPECT_EQ(table_change_commit(&change), -1);
    table_change_end(&change);
    EXPECT_EQ(read_file("items.asc"), table);
    EXPECT_FALSE(file_exists("items.jnl"));
    table_change_failed = false;
}

}  // namespace
