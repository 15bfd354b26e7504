// The changes of a session under the table's lock (the item editor's): one journal file kept and written
// over, each change of records alone answered before its syncs and settled after, and a kill at any step
// leaving the table as it was before a change or after it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fooditems/food_table.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_record.h"
#include "fooditems/table_change.h"
#include "fooditems/table_journal.h"
#include "fooditems/table_kills.h"
#include "fooditems/table_lock.h"
#include "fooditems/unsettled_change.h"
#include "support/workdir.h"

namespace {

void make_table() {
    ASSERT_TRUE(make_open_table(item_records({"APPLE", "BANANA", "CARROT"}, 2)));
    ASSERT_GE(index_lookup("A"), 0);
}

// BANANA's calories changed to `calories` (its name, and so the index, as they were).
void change_calories(const char* calories) {
    std::string record = item_record("BANANA");
    item_place(record, item_column_calories, calories);
    TableChange change;
    ASSERT_EQ(table_change_begin(&change), 0);
    ASSERT_EQ(table_change_put(&change, 1, record.c_str()), 0);
    ASSERT_EQ(table_change_commit(&change), 0);
    table_change_end(&change);
}

std::string calories_on_disk() {
    std::vector<unsigned char> table = read_file("items.asc");
    return std::string(table.begin() + item_line_length + item_column_calories,
                       table.begin() + item_line_length + item_column_calories + 4);
}

bool whole_journal_on_disk() {
    std::vector<unsigned char> bytes = read_file("items.jnl");
    TableJournal journal;
    return table_journal_decode(bytes.data(), bytes.size(), &journal);
}

uint64_t journal_inode() {
    struct stat status;
    return lstat("items.jnl", &status) == 0 ? static_cast<uint64_t>(status.st_ino) : 0;
}

// The session: the lock held around the changes, answered first, as korvale's item editor makes them.
void begin_session() {
    ASSERT_EQ(table_lock(), table_lock_held);
    table_change_answer_first(true);
}

void end_session() {
    table_unlock();
    table_change_answer_first(false);
}

TEST(TableSession, AChangeIsAnsweredFirstAndSettledOverOneKeptJournal) {
    make_table();
    begin_session();
    change_calories(" 111");
    // Answered: the program's table holds the change, the disk its journal whole and not yet the record.
    EXPECT_EQ(std::string(food_table.bytes.data() + item_line_length + item_column_calories, 4), " 111");
    EXPECT_EQ(calories_on_disk(), " 150");
    EXPECT_TRUE(whole_journal_on_disk());
    EXPECT_EQ(table_change_settle(), table_settle_done);
    EXPECT_EQ(calories_on_disk(), " 111");
    EXPECT_FALSE(whole_journal_on_disk());  // kept, marked as no journal
    const uint64_t kept = journal_inode();
    EXPECT_NE(kept, 0u);
    EXPECT_EQ(table_change_settle(), table_settle_none);

    // The next change writes over the same file; a record read settles it first.
    change_calories(" 222");
    EXPECT_EQ(journal_inode(), kept);
    char text[item_record_length + 1];
    ASSERT_EQ(read_item_record(food_table.file, 1, text), 0);
    EXPECT_EQ(std::string(text + item_column_calories, 4), " 222");
    EXPECT_EQ(calories_on_disk(), " 222");

    // A change left unsettled is settled when the lock goes, and the kept file removed.
    change_calories(" 333");
    end_session();
    EXPECT_EQ(calories_on_disk(), " 333");
    EXPECT_FALSE(file_exists("items.jnl"));
    EXPECT_FALSE(table_change_failed);
}

TEST(TableSession, AJournalThatCannotBeSyncedAfterTheAnswerChangesNothingAndSaysSo) {
    make_table();
    begin_session();
    change_calories(" 111");
    table_test_hooks.journal_fault = 3;
    EXPECT_EQ(table_change_settle(), table_settle_failed);
    table_test_hooks.journal_fault = 0;
    EXPECT_TRUE(table_change_failed);
    EXPECT_EQ(calories_on_disk(), " 150");
    EXPECT_FALSE(file_exists("items.jnl"));
    // The program's table is read again from the disk.
    EXPECT_TRUE(food_table.bytes.empty());
    end_session();
    forget_index();
}

TEST(TableSession, AKillAtAnyStepOfASessionLeavesTheTableBeforeOrAfterEachChange) {
    kill_at_every_step(
        [] { make_table(); },
        [] {
            begin_session();
            change_calories(" 111");
            table_change_settle();
            change_calories(" 222");
            end_session();
        },
        [](bool whole) {
            const std::string calories = calories_on_disk();
            EXPECT_TRUE(calories == " 150" || calories == " 111" || calories == " 222") << calories;
            EXPECT_TRUE(food_found("APPLE"));
            EXPECT_TRUE(food_found("CARROT"));
            if (whole) {
                EXPECT_EQ(calories, " 222");
            }
        });
}

}  // namespace
