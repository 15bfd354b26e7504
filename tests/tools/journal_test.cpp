// The journal of a table change as the utilities meet it: one made for another table, one left after the
// table was put back by hand, one far too large, and things that are no journal file in its place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "support/workdir.h"
#include "tools/tool_run.h"

namespace {

// The string is the whole standard input of a run: run_program closes the pipe after writing it,
// so a further prompt would meet end of file.
const std::string add_keys = " cc";
const std::string reindex_keys = "  ";
// Goes with exit status 0 in these tests: the journal is moved out of the way and the utility
// carries on.
const std::string foreign_text =
    "items.jnl does not belong to this FOOD ITEM TABLE: set aside as items.jnl.foreign.";
// Goes with exit status 1: the run stops before the table or index is touched.
const std::string not_a_file_text = "items.jnl is not a journal file: remove or rename it; nothing changed.";

// A new directory with the shipped table and index, and an items.new of the one food `name`.
std::string make_shipped_dir(const std::string& name) {
    // Must come first: the names below are relative, and the utility inherits the current
    // directory.
    std::string path = make_work_dir();
    // EXPECT, not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function returning a string.
    EXPECT_TRUE(copy_into_work_dir(shipped_file("items.asc")));
    EXPECT_TRUE(copy_into_work_dir(shipped_file("itemsptr.dat")));
    EXPECT_TRUE(write_file("items.new", item_record(name) + "\r\n"));
    return path;
}

std::string file_text(const std::string& path) {
    std::vector<unsigned char> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

// Matches anywhere in items.asc, not at a name column, so a test food needs a name that no other
// text of the table contains.
bool table_holds(const std::string& name) { return file_text("items.asc").find(name) != std::string::npos; }

// Directory A: one food added, killed after the index is in place and before the journal goes.
// Returns A's journal.
std::string journal_left_in_a() {
    make_shipped_dir("AAA USER FOOD A");
    // The process dies at its first unlink, so the outcome is judged from the files it left and
    // not from its status.
    run_tool_with_unlink("additems", add_keys, "signal=KILL");
    EXPECT_TRUE(file_exists("items.jnl"));
    EXPECT_TRUE(table_holds("AAA USER FOOD A"));
    return file_text("items.jnl");
}

TEST(Journal, AJournalMadeForAnotherTableIsSetAsideAndNothingIsWritten) {
    if (system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    // Held in memory, because make_shipped_dir moves on to another directory in each round below.
    const std::string journal = journal_left_in_a();
    ASSERT_FALSE(journal.empty());
    for (const char* tool : {"reindex", "additems"}) {
        SCOPED_TRACE(tool);
        // Directory B: the user's own food in the same free record, then A's journal copied in.
        make_shipped_dir("BBB USER FOOD B");
        // A complete run, so that B has a matching table and index of its own before the foreign
        // journal arrives.
        ASSERT_EQ(run_tool("additems", add_keys).status, 0);
        ASSERT_TRUE(table_holds("BBB USER FOOD B"));
        // Taken after B's own food went in, so it is the state that reindex must leave untouched.
        const std::string table = file_text("items.asc");
        ASSERT_TRUE(write_file("items.jnl", journal));
        ASSERT_TRUE(write_file("items.new", item_record("CCC") + "\r\n"));
        ToolRun run = run_tool(tool, std::string(tool) == "reindex" ? reindex_keys : add_keys);
        EXPECT_NE(run.output.find(foreign_text), std::string::npos) << run.output;
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(table_holds("BBB USER FOOD B"));
        EXPECT_FALSE(table_holds("AAA USER FOOD A"));
        EXPECT_FALSE(file_exists("items.jnl"));
        // The same bytes under the new name: the journal is kept for the user, not deleted or
        // rewritten.
        EXPECT_EQ(file_text("items.jnl.foreign"), journal);
        // Additems goes on to add CCC after setting the journal aside, so its table rightly
        // differs from the snapshot.
        if (std::string(tool) == "reindex") {
            EXPECT_EQ(file_text("items.asc"), table);
        }
    }
}

TEST(Journal, AJournalLeftAfterTheTableWasPutBackByHandIsSetAside) {
    if (system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    journal_left_in_a();
    // The user puts back items.asc from the shipped copy: the index on disk is the change's own.
    ASSERT_TRUE(copy_into_work_dir(shipped_file("items.asc")));
    // The table is now the one before the change while the index is the one after it. Equality
    // with this text later proves that the journal was not replayed over the user's copy.
    const std::string restored = file_text("items.asc");
    ToolRun run = run_tool("reindex", reindex_keys);
    EXPECT_NE(run.output.find(foreign_text), std::string::npos) << run.output;
    EXPECT_EQ(file_text("items.asc"), restored);
    EXPECT_TRUE(file_exists("items.jnl.foreign"));
    EXPECT_EQ(run.status, 0);
}

TEST(Journal, AJournalOfTheTablesOwnChangeIsFinishedOrJustRemoved) {
    if (system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    // The change is on disk: the journal left is only removed, and nothing else written.
    journal_left_in_a();
    // Replaces the first food's items.new, so that AAA can be in the table at the end only through
    // the earlier run, and CCC only through this one.
    ASSERT_TRUE(write_file("items.new", item_record("CCC") + "\r\n"));
    ToolRun run = run_tool("additems", add_keys);
    EXPECT_EQ(run.status, 0);
    // Removing a journal whose change is already complete is silent; any mention of the file would
    // mean it was set aside or refused.
    EXPECT_EQ(run.output.find("items.jnl"), std::string::npos);
    EXPECT_FALSE(file_exists("items.jnl"));
    EXPECT_FALSE(file_exists("items.jnl.foreign"));
    EXPECT_TRUE(table_holds("AAA USER FOOD A"));
    EXPECT_TRUE(table_holds("CCC"));
}

TEST(Journal, AJournalWhoseRemovalFailedIsReportedAndTheStatusSaysUnfinished) {
    if (system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    make_shipped_dir("AAA USER FOOD A");
    // The injected error makes unlink fail without removing anything, and the program lives on to
    // report it, so here the exit status counts.
    ToolRun run = run_tool_with_unlink("additems", add_keys, "error=EIO");
    EXPECT_NE(run.output.find("items.jnl could not be removed: the change is on disk but not finished."),
              std::string::npos)
        << run.output;
    // Status 1 although the food is in the table: the leftover journal still has to be dealt with
    // by a later run.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(table_holds("AAA USER FOOD A"));
    EXPECT_TRUE(file_exists("items.jnl"));
}

TEST(Journal, AJournalFarLargerThanAnyChangeIsRefusedByItsSize) {
    make_shipped_dir("CCC");
    int file = open("items.jnl", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    // The LL makes the product 64-bit: 40 * 1024 * 1024 * 1024 is 42949672960, too large for a
    // 32-bit int.
    ASSERT_EQ(ftruncate(file, 40LL * 1024 * 1024 * 1024), 0);  // sparse: no disk used
    close(file);
    auto started = std::chrono::steady_clock::now();
    ToolRun run = run_tool("additems", add_keys);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Reading 40 GiB would take far longer, so the bound shows that the size alone decided.
    EXPECT_LT(seconds, 1.0);
    EXPECT_NE(run.output.find(foreign_text), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(table_holds("CCC"));
    struct stat status;
    ASSERT_EQ(stat("items.jnl.foreign", &status), 0);
    EXPECT_EQ(status.st_size, 40LL * 1024 * 1024 * 1024);
}

TEST(Journal, SomethingThatIsNoJournalFileInItsPlaceIsNamedAndNeverFollowed) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer. An ASSERT failing
        // inside one leaves the lambda only, not the test.
        void (*plant)();
    };
    const Case cases[] = {
        {"a directory", [] { ASSERT_EQ(mkdir("items.jnl", 0755), 0); }},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("items.jnl", 0644), 0); }},
        {"a link to a device", [] { ASSERT_EQ(symlink("/dev/zero", "items.jnl"), 0); }},
        {"a dangling link", [] { ASSERT_EQ(symlink("nowhere.jnl", "items.jnl"), 0); }},
        {"a link to a journal-sized file", [] {
             ASSERT_TRUE(write_file("other.bin", std::string(200, 'x')));
             ASSERT_EQ(symlink("other.bin", "items.jnl"), 0);
         }},
    };
    for (const Case& c : cases) {
        for (const char* tool : {"reindex", "additems"}) {
            SCOPED_TRACE(std::string(c.what) + " " + tool);
            make_shipped_dir("CCC");
            // Runs after the new directory is made, since the cases plant items.jnl by relative
            // name.
            c.plant();
            const std::string table = file_text("items.asc");
            const std::string index = file_text("itemsptr.dat");
            // A plain blocking open of the FIFO would wait for a writer, and reading /dev/zero
            // never reaches an end; either would hang the test here.
            ToolRun run = run_tool(tool, std::string(tool) == "reindex" ? reindex_keys : add_keys);
            EXPECT_NE(run.output.find(not_a_file_text), std::string::npos) << run.output;
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(file_text("items.asc"), table);
            EXPECT_EQ(file_text("itemsptr.dat"), index);
            struct stat status;
            // Examines the entry itself, where stat would follow the links and fail on the
            // dangling one.
            EXPECT_EQ(lstat("items.jnl", &status), 0);
            EXPECT_FALSE(file_exists("items.jnl.foreign"));
        }
    }
}

}  // namespace
