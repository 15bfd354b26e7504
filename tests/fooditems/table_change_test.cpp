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
#include "fooditems/table_journal.h"
#include "platform/dos_files.h"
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

// A journal of BANANA's record, its name's eighth letter and its calories changed, over a table whose record
// on disk is `on_disk`; the table then opened as the next program opens it.
void recover_over(const std::string& before, const std::string& after, const std::string& on_disk) {
    TableJournal journal{};
    journal.table_records = 4;
    journal.records = {1};
    journal.before = {table_journal_sum(before.data(), before.size())};
    journal.before_texts.assign(before.begin(), before.end());
    journal.texts.assign(after.begin(), after.end());
    journal.index_before = journal_no_file;
    const std::vector<uint8_t> bytes = table_journal_encode(journal);
    ASSERT_TRUE(write_file("items.jnl", std::vector<unsigned char>(bytes.begin(), bytes.end())));
    std::vector<unsigned char> table = read_file("items.asc");
    std::copy(on_disk.begin(), on_disk.end(), table.begin() + item_line_length);
    ASSERT_TRUE(write_file("items.asc", table));
    forget_index();
    ASSERT_EQ(load_index(), 0);
}

std::string record_on_disk(int record) {
    std::vector<unsigned char> table = read_file("items.asc");
    return std::string(table.begin() + record * item_line_length,
                       table.begin() + record * item_line_length + item_record_length);
}

// A record whose write a power cut stopped between its blocks is neither as it was nor as written: the
// journal's text before tells it from another table's record, and the change is finished.
TEST(TableChange, ARecordCutInItsWriteIsFinishedFromTheJournalAndAnotherTablesIsNot) {
    const std::string before = item_record("BANANA");
    std::string after = before;
    after[7] = 'Z';
    item_place(after, item_column_calories, " 999");
    const std::string cut = after.substr(0, 30) + before.substr(30);
    make_table(item_records({"APPLE", "BANANA"}, 2));
    recover_over(before, after, cut);
    EXPECT_EQ(record_on_disk(1), after);
    EXPECT_FALSE(file_exists("items.jnl"));
    EXPECT_FALSE(file_exists("items.jnl.foreign"));

    std::string other = cut;
    other[60] = '#';  // neither the text before nor the new one
    make_table(item_records({"APPLE", "BANANA"}, 2));
    recover_over(before, after, other);
    EXPECT_EQ(record_on_disk(1), other);
    EXPECT_TRUE(file_exists("items.jnl.foreign"));
}

// A change whose records are written but whose index cannot be put in place: the records are put back as
// they were, and the table and its index on disk are the ones before the change.
TEST(TableChange, AChangeWhoseIndexFailsPutsItsRecordsBack) {
    make_table(item_records({"APPLE", "BANANA"}, 2));
    const std::vector<unsigned char> table = read_file("items.asc");
    const std::vector<unsigned char> index = read_file("itemsptr.dat");
    TableChange change;
    ASSERT_EQ(table_change_begin(&change), 0);
    ASSERT_EQ(table_change_put(&change, 0, item_record("ZZAPPLE").c_str()), 0);
    dos_fault_inject(dos_fault_rename);
    EXPECT_EQ(table_change_commit(&change), -1);
    dos_fault_inject(dos_fault_none);
    table_change_end(&change);
    EXPECT_EQ(read_file("items.asc"), table);
    EXPECT_EQ(read_file("itemsptr.dat"), index);
    EXPECT_FALSE(file_exists("items.jnl"));
    forget_index();
}

}  // namespace
