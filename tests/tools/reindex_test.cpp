// reindex as a process: its texts, the index it writes, and the files it leaves alone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <string>
#include <utility>
#include <vector>

#include "fooditems/item_fixture.h"
#include "tools/directory_files.h"
#include "tools/tool_run.h"

namespace {

// Tests compare whole outputs with these texts, so each space and line break counts.
const std::string intro =
    "\n\n\nThis program will re-make the INDEX to the \n"
    "FOOD ITEM TABLE.  It won't hurt to run it but it can\n"
    "take from 3 to 30 minutes depending on the drive type\n"
    "and number of items you've added.  It is not necessary\n"
    "to run it unless the INDEX is corrupted.\n\n"
    "Press the  ESC  key to quit, any other key to continue...\n";
const std::string press_any = "\n\n\nPress Any Key when FOOD ITEM TABLE is in default drive\n";
const std::string reading = "\nReading FIT record:\n";
const std::string not_run = "\n\n NOT Run \n";
// Printed after refusals as well as successes, so tests tell the two apart by status and files.
const std::string all_done = "\n\nAlldone...";

using Entries = std::vector<std::pair<std::string, uint16_t>>;

// "\r0\r1..." as the counters print them, from `from` to `to`.
std::string counters(int from, int to, const char* trailer = "") {
    std::string text;
    // Both ends are included and the direction follows from the arguments: counters(3, 1, "  ")
    // gives "\r3  \r2  \r1  ", and counters(0, 0) gives the single "\r0".
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        text += "\r" + std::to_string(i) + trailer;
    return text;
}

Entries written_index() { return index_entries(read_file("itemsptr.dat")); }

// The old index is plain text that no rebuild would write, so a replaced index shows at once. A
// failed ASSERT in here ends the helper, not the calling test.
void make_dir_with(const std::vector<std::string>& records) {
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", std::string("old index")));
}

TEST(Reindex, EscapeOrNoKeysChangeNoFile) {
    make_dir_with(item_records({"Banana", "Apple"}, 1));
    auto before = directory_files();
    // The empty string gives end of input at the first prompt, which must act like ESC instead of
    // waiting or going on.
    for (const char* keys : {"\x1b", ""}) {
        ToolRun run = run_tool("reindex", keys);
        // Quitting at the prompt is no failure, unlike the refusals below, which give 1.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, intro + not_run + all_done);
        EXPECT_EQ(directory_files(), before);
    }
}

TEST(Reindex, SortsTheFoodsAndKeepsTrailingFreeRecordsInFileOrder) {
    make_dir_with(item_records({"Banana", "apple"}, 2));
    ToolRun run = run_tool("reindex", "  ");
    EXPECT_EQ(run.status, 0);
    // Four records are read, counted 0 to 4. The analysis counts down from record 3 and stops at
    // 1, where the last food stands, so the two free records stay out of the sort.
    EXPECT_EQ(run.output, intro + press_any + reading + counters(0, 4) + "\nAnalyzing...\n" + counters(3, 1, "  ") +
                              "\nSorting...\n" + counters(0, 0) + "\n\nWriting index record:\n" + counters(1, 4) +
                              all_done);
    // Keys are the first four characters of the name. "appl" comes before "Bana" though 'a' is
    // above 'B' in ASCII, so the order ignores case.
    EXPECT_EQ(written_index(), (Entries{{"appl", 1}, {"Bana", 0}, {"~~~~", 2}, {"~~~~", 3}}));
    // Just the table and the index: no temporary file or journal stays behind.
    EXPECT_EQ(directory_files().size(), 2u);
}

TEST(Reindex, OrdersOfTables) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        Entries index;
    };
    // The index numbers are positions in the file, counted from 0. In the second case the free
    // record 1 is sorted along with the foods and lands behind them, as '~' is above the letters
    // in ASCII; 4 and 5 follow in file order.
    const Case cases[] = {
        {"records after the first all free: nothing is sorted",
         {"Zucchini", "~~~~", "~~~~", "~~~~"},
         {{"Zucc", 0}, {"~~~~", 1}, {"~~~~", 2}, {"~~~~", 3}}},
        {"a food deleted in the middle sorts after the foods",
         {"Carrot", "~~~~", "Apple", "banana", "~~~~", "~~~~"},
         {{"Appl", 2}, {"bana", 3}, {"Carr", 0}, {"~~~~", 1}, {"~~~~", 4}, {"~~~~", 5}}},
        {"keys differing in case only stand together",
         {"butter", "Apple", "BUTTERMILK", "Almond"},
         {{"Almo", 3}, {"Appl", 1}, {"butt", 0}, {"BUTT", 2}}},  // equal keys keep their file order
        {"one record", {"Apple"}, {{"Appl", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> records;
        for (const std::string& name : c.names) records.push_back(item_record(name));
        make_dir_with(records);
        // Any key but ESC goes on, not just the space used elsewhere.
        ToolRun run = run_tool("reindex", "xx");
        EXPECT_EQ(run.output.substr(run.output.size() - all_done.size()), all_done);
        EXPECT_EQ(written_index(), c.index);
    }
}

TEST(Reindex, ThreeThousandRecordsGive18000Bytes) {
    std::vector<std::string> names;
    // The names run backwards: record 0 gets code 2899 and record 2899 gets code 0, so the sort
    // must reverse all the foods.
    for (int i = 0; i < 2900; ++i) names.push_back(item_code(2899 - i) + " food");
    make_dir_with(item_records(names, 100));
    ToolRun run = run_tool("reindex", "  ");
    EXPECT_EQ(run.status, 0);
    std::vector<unsigned char> bytes = read_file("itemsptr.dat");
    // Six bytes an entry, four of key and two of record number: 3000 * 6 = 18000.
    ASSERT_EQ(bytes.size(), 18000u);
    Entries index = index_entries(bytes);
    // The key is the three-letter code and the space before "food". Entry 0 must point to record
    // 2899, entry 2899 to record 0.
    for (int i = 0; i < 2900; ++i) ASSERT_EQ(index[i], (std::pair<std::string, uint16_t>(item_code(i) + " ", 2899 - i))) << i;
    for (int i = 2900; i < 3000; ++i) ASSERT_EQ(index[i], (std::pair<std::string, uint16_t>("~~~~", i))) << i;
    EXPECT_NE(run.output.find("\r3000\n\nAlldone..."), std::string::npos);
}

TEST(Reindex, NothingToIndexLeavesTheOldIndex) {
    struct Case {
        const char* what;
        const char* table;  // nullptr: no items.asc
        std::string output;
    };
    // A missing table fails before the counter prints, an empty one after "\r0", and a short line
    // is named by its number.
    const Case cases[] = {
        {"no items.asc", nullptr, intro + press_any + reading + "Can't open item file\n" + not_run + all_done},
        {"an empty items.asc", "", intro + press_any + reading + "\r0" + not_run + all_done},
        {"a line shorter than a key", "Ap\r\n",
         intro + press_any + reading + "\n\nitems.asc: line 1 is cut short; nothing changed.\n" + not_run + all_done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(make_work_dir().empty());
        ASSERT_TRUE(write_file("itemsptr.dat", std::string("old index")));
        // Tells a missing file from an empty one: nullptr writes no items.asc, while "" creates it
        // with no bytes.
        if (c.table) {
            ASSERT_TRUE(write_file("items.asc", std::string(c.table)));
        }
        auto before = directory_files();
        ToolRun run = run_tool("reindex", "  ");
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(directory_files(), before);
    }
}

TEST(Reindex, MoreThan5000RecordsLeaveTheOldIndex) {
    std::vector<std::string> names;
    // One record over the limit; the last is dropped further down to test the limit itself.
    for (int i = 0; i < 5001; ++i) names.push_back(item_code(i));
    make_dir_with(item_records(names, 0));
    auto before = directory_files();
    ToolRun run = run_tool("reindex", "  ");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("\r5000\n\nThe FOOD ITEM TABLE has more than 5000 records; the INDEX was not changed.\n" +
                              not_run + all_done),
              std::string::npos);
    // The refusal comes before the writing stage, so the old index is never at risk.
    EXPECT_EQ(run.output.find("Writing"), std::string::npos);
    EXPECT_EQ(directory_files(), before);

    // Exactly 5000 is still indexed.
    names.pop_back();
    make_dir_with(item_records(names, 0));
    run_tool("reindex", "  ");
    EXPECT_EQ(read_file("itemsptr.dat").size(), 5000u * 6);
}


TEST(Reindex, AReadOnlyIndexIsNotReplaced) {
    make_dir_with(item_records({"Banana", "Apple"}, 0));
    // Takes write permission from the file alone. The directory still allows creating and
    // renaming, so the snapshot must show that neither happened.
    ASSERT_EQ(chmod("itemsptr.dat", 0444), 0);
    auto before = directory_files();
    ToolRun run = run_tool("reindex", "  ");
    // No "Analyzing..." here: the index is found unwritable after the table is read but before any
    // sorting.
    EXPECT_EQ(run.output, intro + press_any + reading + counters(0, 2) + "Can't open new index (itemsptr.dat) ..." +
                              all_done);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(directory_files(), before);
}

// A table that is not whole 102-byte records ending CR LF is refused at the line at fault, and the index is
// left as it was.
TEST(Reindex, RefusesADamagedTableNamingTheLine) {
    // item_record gives the record without its line end, so each case can add a right or wrong
    // one.
    const std::string carrot = item_record("Carrot");
    const std::string beet = item_record("Beet");
    struct Case {
        const char* what;
        std::string table;
        const char* fault;
    };
    // NULs are built with std::string(n, '\0') because a literal converted to a string would stop
    // at the first one. The last case swaps one character, keeping length and line end right, so
    // that only the control character can be at fault.
    const Case cases[] = {
        {"two NULs for a CR LF", carrot + "\r\n" + beet + std::string(2, '\0'), "line 2 does not end in CR LF"},
        {"a lone LF", carrot + "\n" + beet + "\r\n", "line 1 does not end in CR LF"},
        {"a lone CR", carrot + "\r\r\n" + beet + "\r\n", "line 1 does not end in CR LF"},
        {"an overlong line", carrot + "xx\r\n" + beet + "\r\n", "line 1 does not end in CR LF"},
        {"a table cut short", carrot + "\r\n" + beet.substr(0, 40), "line 2 is cut short"},
        {"a NUL inside a record", carrot + "\r\n" + beet.substr(0, 30) + std::string(1, '\0') + beet.substr(31) + "\r\n",
         "line 2 holds a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(make_work_dir().empty());
        // Upper case on purpose of the check: the utility must find the table under this name too,
        // while its message still says items.asc.
        ASSERT_TRUE(write_file("ITEMS.ASC", c.table));
        ASSERT_TRUE(write_file("itemsptr.dat", std::string("old index")));
        auto before = directory_files();
        ToolRun run = run_tool("reindex", "  ");
        EXPECT_EQ(run.output, intro + press_any + reading + "\n\nitems.asc: " + c.fault + "; nothing changed.\n" +
                                  not_run + all_done);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(directory_files(), before);
    }
}

TEST(Reindex, AFileSizeLimitFailsTheWriteAndEndsNothing) {
    make_dir_with(item_records({"Banana", "Apple"}, 0));
    auto before = directory_files();
    // The index of two entries (12 bytes) does not fit under the limit; the program, not the test,
    // keeps SIGXFSZ from ending it.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard limit
    // again.
    rlimit lowered = limit;
    // Below the 12 bytes of the index, so the write cannot complete. The child inherits the limit
    // through fork and exec, while its output goes to a pipe, which the limit does not touch.
    lowered.rlim_cur = 5;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    ToolRun run = run_tool("reindex", "  ");
    // Put back before the checks, as the limit holds for the whole test process and would hit any
    // file it writes later.
    setrlimit(RLIMIT_FSIZE, &limit);
    // run_tool gives -1 when a signal ended the program, as an unhandled SIGXFSZ would.
    EXPECT_NE(run.status, -1) << run.output;
    EXPECT_EQ(directory_files(), before);
}

}  // namespace

namespace {

// The wait for another program's lock given up with ESC: nothing written, and the status says so.
TEST(Reindex, AWaitGivenUpEndsWithStatus1) {
    make_dir_with(item_records({"Banana", "Apple"}, 0));
    auto before = directory_files();
    // One pipe tells the test that the lock is held, the other tells the holder to let go, so the
    // order needs no sleeps.
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        int descriptor = open("items.asc", O_RDONLY);
        // Must come before the byte on the ready pipe, or reindex could start while the table is
        // still free.
        flock(descriptor, LOCK_EX);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        // Held until the test has run reindex.
        if (read(done[0], &byte, 1) < 0) _exit(1);
        // _exit skips the test framework's cleanup and buffered output copied by fork. Ending also
        // closes the descriptor, which releases the lock.
        _exit(0);
    }
    char byte = 0;
    // Blocks until the child has passed its flock call.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // The two spaces answer the two prompts, and ESC then gives up the wait for the lock.
    ToolRun run = run_tool("reindex", "  \x1b");
    // A byte is needed: the child has its own copy of done[1], so closing the parent's end would
    // not give it end of file.
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_NE(run.output.find("still in use by another program; nothing changed."), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(directory_files(), before);
    for (int descriptor : {ready[0], ready[1], done[0], done[1]}) close(descriptor);
}

}  // namespace
