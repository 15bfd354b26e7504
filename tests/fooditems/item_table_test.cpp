// The food table's whole-records check, its read and one-piece write, and the lock writers hold on it.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_table.h"
#include "fooditems/table_lock.h"
#include "support/workdir.h"

namespace {

// The cases share a table of three records, two foods and one free record, and each fault is made
// by changing single bytes or the length. Records count from 0, so a change at `item_line_length`
// plus a column falls in record 1.
TEST(ItemTableCheck, WholeRecordsEndingCrLfOnly) {
    const std::string records = item_table(item_records({"Apple", "Banana"}, 1));
    std::string lone_lf;
    // Each line here is one byte shorter than a CR LF line, so the bytes also stop short of three
    // full lines. The expected answer is still the line end of record 0, not a cut at record 2.
    for (const std::string& record : item_records({"Apple", "Banana"}, 1)) lone_lf += record + "\n";
    std::string cr_only = records;
    cr_only[2 * item_line_length - 1] = '\r';  // record 1 ends CR CR
    std::string nul_inside = records;
    nul_inside[item_line_length + 40] = '\0';  // record 1, column 40
    std::string tab_first = records;
    tab_first[0] = '\t';
    std::string nul_last_column = records;
    nul_last_column[item_line_length + 99] = '\0';  // as the item editor writes it
    struct Case {
        const char* what;
        std::string bytes;
        ItemTableCheck check;
        int32_t record;
    };
    // For a cut table the record is the number of full lines before the cut: three lines plus
    // "Fig" give 3, three lines less the final CR LF give 2, and "Apple" alone gives 0.
    const Case cases[] = {
        {"whole records", records, item_table_whole, 0},
        {"an empty table", "", item_table_whole, 0},
        {"lone LF line ends", lone_lf, item_table_bad_line_end, 0},
        {"a record ending CR CR", cr_only, item_table_bad_line_end, 1},
        {"a NUL inside a record", nul_inside, item_table_control_byte, 1},
        {"a tab in column 0", tab_first, item_table_control_byte, 0},
        {"a NUL in column 99", nul_last_column, item_table_whole, 0},
        {"bytes after the last record", records + "Fig", item_table_cut_short, 3},
        {"the last line end missing", records.substr(0, records.size() - 2), item_table_cut_short, 2},
        {"a table shorter than a record", "Apple\r\n", item_table_cut_short, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size goes along with the data because some cases hold a NUL, where a C string would
        // end.
        ItemTableFault fault = item_table_check(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(fault.check, c.check);
        EXPECT_EQ(fault.record, c.record);
    }

    ItemTableFault fault = item_table_check(lone_lf.data(), lone_lf.size());
    EXPECT_EQ(fault.check, item_table_bad_line_end);
    char text[200];
    item_table_fault_text(fault, "items.asc", text, sizeof text);
    EXPECT_STREQ(text,
                 "items.asc: line 1 does not end in CR LF; nothing changed.");
    item_table_fault_text(item_table_check(nul_inside.data(), nul_inside.size()), "items.asc", text, sizeof text);
    EXPECT_STREQ(text, "items.asc: line 2 holds a control character; nothing changed.");
}

TEST(ItemTableFile, RecordsReadFromMemoryAndTheOpenRefusals) {
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("items.asc", item_table(item_records({"Apple", "Banana", "Carrot"}, 0)) + "cut"));
    ItemTableFile table;
    // Trailing bytes do not stop the open, though `item_table_check` reports such a table as cut
    // short. The three bytes of "cut" are left out of the record count.
    ASSERT_EQ(item_table_open("items.asc", &table), item_table_opened);
    EXPECT_EQ(table.records, 3);
    char text[item_record_length + 1];
    ASSERT_EQ(item_table_record(&table.bytes, 1, text), 0);
    // The text ends one character before the record does, so the last column is not part of it.
    EXPECT_EQ(std::string(text), item_record("Banana").substr(0, item_record_length - 1));
    // A refused read also empties the buffer, so Banana from the read before cannot be taken for
    // record 3.
    EXPECT_EQ(item_table_record(&table.bytes, 3, text), -1);  // the bytes after the last record are none
    EXPECT_STREQ(text, "");

    item_table_close(&table);

    EXPECT_EQ(item_table_open("missing.asc", &table), item_table_not_found);
    ASSERT_EQ(chmod("items.asc", 0444), 0);
    // Root passes the permission bits, so a read-only table gets its own answer there. Another
    // user gets the same answer as for a missing file.
    if (geteuid() == 0) {
        EXPECT_EQ(item_table_open("items.asc", &table), item_table_read_only);
    } else {
        EXPECT_EQ(item_table_open("items.asc", &table), item_table_not_found);
    }
    EXPECT_EQ(table.file, nullptr);
}

std::vector<std::string> reported;
// Each text is copied into a string, in the order reported, so the test can compare the whole
// sequence afterwards.
void record_report(const char* text) { reported.push_back(text); }
ItemMessages make_lock_messages() {
    ItemMessages messages{{}, record_report};
    messages.texts[item_message_waiting_for_table] = "waiting";
    messages.texts[item_message_table_busy] = "busy";
    return messages;
}
const ItemMessages lock_messages = make_lock_messages();

// Starts another process that holds the lock on items.asc for `hold_ms`; its process id.
pid_t hold_table_elsewhere(int hold_ms) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t holder = fork();
    if (holder == 0) {
        int descriptor = open("items.asc", O_RDONLY);
        // The child opens the file itself, after the fork, because a flock lock belongs to the
        // open file and would be shared through an inherited descriptor.
        flock(descriptor, LOCK_EX);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        usleep(static_cast<useconds_t>(hold_ms) * 1000);
        // `_exit` ends the child without running the exit handlers or flushing the output buffers
        // it copied from the test process.
        _exit(0);
    }
    char byte = 0;
    // The byte arrives after the child has its lock, so the caller cannot reach `table_lock` first
    // and take the table unopposed.
    if (read(ready[0], &byte, 1) != 1) return -1;
    close(ready[0]);
    close(ready[1]);
    return holder;
}

TEST(TableLock, ASecondWriterWaitsSaysSoOnALongWaitAndGivesUpInTheEnd) {
    ASSERT_FALSE(make_work_dir().empty());
    item_messages = lock_messages;
    EXPECT_EQ(table_lock(), table_lock_no_table);
    EXPECT_FALSE(table_lock_is_held());
    ASSERT_TRUE(write_file("items.asc", item_table(item_records({"Apple"}, 1))));

    // Taken again while held, the lock only counts.
    ASSERT_EQ(table_lock(), table_lock_held);
    ASSERT_EQ(table_lock(), table_lock_held);
    table_unlock();
    EXPECT_TRUE(table_lock_is_held());
    table_unlock();
    EXPECT_FALSE(table_lock_is_held());

    table_lock_wait.report_ms = 100;
    table_lock_wait.give_up_ms = 5000;
    // The 400 ms hold lies between the two limits: past 100 ms the wait is reported, once, and
    // well before 5000 ms the lock comes free.
    pid_t holder = hold_table_elsewhere(400);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(table_lock(), table_lock_held);
    EXPECT_EQ(reported, std::vector<std::string>{"waiting"});
    table_unlock();
    waitpid(holder, nullptr, 0);

    reported.clear();
    table_lock_wait.give_up_ms = 300;
    // Now the hold outlasts the 300 ms limit, while the report still comes at 100 ms, so "waiting"
    // is followed by "busy".
    holder = hold_table_elsewhere(2000);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(table_lock(), table_lock_busy);
    EXPECT_EQ(reported, (std::vector<std::string>{"waiting", "busy"}));
    EXPECT_FALSE(table_lock_is_held());
    kill(holder, SIGKILL);
    // Waiting for the killed process to end makes sure its descriptor is closed, and the lock
    // gone, before the next attempt.
    waitpid(holder, nullptr, 0);
    // The lock goes with a killed holder.
    EXPECT_EQ(table_lock(), table_lock_held);
    table_unlock();
    // The messages are shared by the whole program, so they are reset to keep later tests from
    // reporting into this list.
    item_messages = ItemMessages{};
}

}  // namespace
