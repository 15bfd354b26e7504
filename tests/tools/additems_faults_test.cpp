// additems run in this process with a fault made at a step of the index save: the food table and its
// index always agree afterwards, and the messages say what happened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/item_table.h"
#include "platform/dos_files.h"
#include "tools/additems/additems.h"
#include "support/workdir.h"
#include "tools/directory_files.h"

namespace {

// Runs additems here with `keys` as its standard input; what it wrote on standard output.
std::string run_additems_here(const std::string& keys) {
    // additems runs inside the test process, so no process exit clears what an earlier case left
    // in memory. The index has to be dropped by hand before each run.
    forget_index();
    int keys_pipe[2];
    if (pipe(keys_pipe) != 0) return "";
    // All the keys go into the pipe before anything reads it, so this works only while they fit
    // the pipe's buffer. The tests here send three characters.
    if (write(keys_pipe[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return "";
    // With the write end closed, a read past the last key sees the end of the input instead of
    // waiting forever.
    close(keys_pipe[1]);
    // Text still buffered in stdout has to leave before descriptor 1 is redirected, or it would
    // land in the captured output.
    std::fflush(stdout);
    int saved_in = dup(0);
    int saved_out = dup(1);
    FILE* output = std::tmpfile();
    dup2(keys_pipe[0], 0);
    dup2(fileno(output), 1);
    additems_run();
    // additems' last text may still sit in the stdio buffer. It must be flushed while descriptor 1
    // still points at the temporary file.
    std::fflush(stdout);
    dup2(saved_in, 0);
    dup2(saved_out, 1);
    close(saved_in);
    close(saved_out);
    close(keys_pipe[0]);
    std::string text;
    // Descriptor 1 was a duplicate of this file's descriptor and shared its offset, so the
    // position is now at the end of what was written.
    std::rewind(output);
    int c;
    while ((c = std::getc(output)) != EOF) text += static_cast<char>(c);
    std::fclose(output);
    return text;
}

TEST(AddItemsFaults, AnIndexThatCannotBeReplacedLeavesTableAndIndexAsTheyWere) {
    const std::string writing = "\n\nWriting new item index...please wait\n";
    const std::string not_written = "\n\nCan't write item index...\n";
    struct Case {
        DosFaultStep step;
        std::string tail;  // the output after the last "Adding: "
    };
    // The first four steps fail before the table is touched, so the message says it was not
    // changed. By the rename the foods are already in the table and have to be taken out again.
    const Case cases[] = {
        {dos_fault_create, writing + not_written + "No food was added; the FOOD ITEM TABLE was not changed.\n"},
        {dos_fault_write, writing + not_written + "No food was added; the FOOD ITEM TABLE was not changed.\n"},
        {dos_fault_sync, writing + not_written + "No food was added; the FOOD ITEM TABLE was not changed.\n"},
        {dos_fault_disk_full, writing + not_written + "No food was added; the FOOD ITEM TABLE was not changed.\n"},
        {dos_fault_rename, writing + not_written +
                               "The foods added were taken out again; table and index are as they were.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> records = item_records({"Apple", "Banana", "Carrot"}, 2);
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        // The new Banana keeps its name and differs in its grams, so it overwrites record 1, while
        // Beet takes a free record. Undoing the run must therefore restore old contents as well as
        // free a record.
        std::string banana = item_record("Banana");
        item_place(banana, item_column_grams, "  99");
        ASSERT_TRUE(write_file("items.new", item_table({banana, item_record("Beet")})));
        auto before = directory_files();

        // The fault is set only once the starting files are in place and cleared right after the
        // run, so that it cannot reach the next case's setup.
        dos_fault_inject(c.step, 0, 10);
        std::string output = run_additems_here(" aa");
        dos_fault_inject(dos_fault_none);
        size_t last = output.rfind("\rAdding: ");
        ASSERT_NE(last, std::string::npos);
        // Skips the 9 characters of "\rAdding: " and the 24 of the food's name, 33 in all; what
        // remains must match to the last character.
        EXPECT_EQ(output.substr(last + 9 + 24), c.tail + "\n\nAlldone...");
        EXPECT_EQ(directory_files(), before);
    }
}

TEST(AddItemsFaults, ATableThatCannotBeWrittenIsPutBackAndTheIndexLeftAlone) {
    struct Case {
        int16_t failing_writes;
        std::string tail;
        bool put_back;
    };
    // With one failing write the table save fails and the write that puts it back succeeds. With
    // two, putting it back fails as well, and the user is sent to REINDEX.
    const Case cases[] = {
        {1, "No food was added; the FOOD ITEM TABLE was put back as it was.\n", true},
        {2, "The FOOD ITEM TABLE could not be put back; run REINDEX before using it.\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing_writes);
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> records = item_records({"Apple", "Banana", "Carrot"}, 2);
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        ASSERT_TRUE(write_file("items.new", item_table({item_record("Beet"), item_record("Date")})));
        auto before = directory_files();

        // This is a global counter, so it is set back to 0 after the run whatever the case used
        // up.
        item_table_writes_to_fail = c.failing_writes;
        std::string output = run_additems_here(" aa");
        item_table_writes_to_fail = 0;
        const std::string tail = "\n\nWriting new item index...please wait\n\n\nCan't write item file...\n" + c.tail +
                                 "\n\nAlldone...";
        // Without this check a shorter output would make the subtraction below wrap round, and
        // substr would throw.
        ASSERT_GE(output.size(), tail.size());
        EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
        auto after = directory_files();
        // The index must be unchanged even when the table could not be put back.
        EXPECT_EQ(after["itemsptr.dat"], before["itemsptr.dat"]);
        EXPECT_EQ(after.size(), before.size());  // no temporary left
        // Only a table that was put back can be compared byte for byte; in the other case its
        // contents are left open.
        if (c.put_back) {
            EXPECT_EQ(after, before);
        }
    }
}

}  // namespace
