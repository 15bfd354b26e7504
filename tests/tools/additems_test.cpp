// additems as a process: its prompts and texts, foods replaced and added, and the files it leaves alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "fooditems/item_fixture.h"
#include "tools/directory_files.h"
#include "tools/tool_run.h"

namespace {

// Runs additems as a separate process on a small food table and checks what it prints and what it
// leaves on disk. make_table writes the table and its index, a test adds items.new, and run_tool
// then feeds the keys: one to get past the introduction, one letter for items.new and one for the
// table. Expected output is joined from the text constants below in the order the program prints
// them, so they must match it to the byte. Files are read back after the run through table_record
// and index_head, or compared with a listing taken just before it.
const std::string intro =
    "\n\n\nThis program add the new food items (located\n"
    "in the file ITEMS.NEW) to an existing FOOD ITEM TABLE\n"
    "(FIT) without disturbing any additions you have made.\n"
    "If you have not made any additions, you do not need to\n"
    "run this program, as the FIT distributed with this disk\n"
    "has all these items in it.\n\n"
    "Press the  ESC  key to quit, any other key to continue...\n";
const std::string remove_disk = "\n\nYou may remove the PROGRAM disk now if necessary.\n\n";
const std::string new_prompt =
    "Enter the drive letter where the ITEMS.NEW file is\n"
    "located (A, B, C, etc).  Just the single letter, or ESC  to quit.\n\n";
const std::string table_prompt =
    "Enter the drive letter where the FIT (ITEMS.ASC) is\n"
    "located (A, B, C, etc).  Just the single letter, or ESC  to quit.\n\n";
const std::string opened = "New Items opened...\n";
const std::string writing = "\n\nWriting new item index...please wait\n";
const std::string no_room = "\nNo room for additional items, rest skipped \n";
const std::string not_run = "\n\n NOT Run \n";
const std::string all_done = "\n\nAlldone...";
// What a run prints once both drive letters are typed and items.new is open. The keys " aa" lead
// here: the space passes the introduction and each letter answers one prompt. Refusals of a bad
// table, index or items.new line come after this text.
const std::string start = intro + remove_disk + new_prompt + table_prompt + opened;

using Entries = std::vector<std::pair<std::string, uint16_t>>;

// "\rAdding: " with the first 24 characters of a record.
std::string adding(const std::string& record) { return "\rAdding: " + record.substr(0, 24); }

// A record of items.new: the name and a measure of its own, so that a replaced record shows.
std::string new_record(const std::string& name, const std::string& measure = "slice") {
    // item_record supplies a complete record, so only the measure has to differ for a test to tell
    // an overwritten record from an untouched one.
    std::string record = item_record(name);
    // The nine measure columns are blanked first, so that a short measure such as "oz" is not
    // followed by the end of the one item_record put there.
    item_place(record, item_column_measure, "         ");
    item_place(record, item_column_measure, measure);
    return record;
}

// The table Apple, Banana, Carrot and `free_records` free records, with an index of 3000 entries as
// korvale writes it.
void make_table(int free_records) {
    // A failed ASSERT returns from this helper only; the calling test goes on, with the failure
    // recorded.
    ASSERT_FALSE(make_work_dir().empty());
    // The foods take records 0 to 2 and the free records start at 3, which is why the tests look
    // for the first added food in record 3. The names are in alphabetical order with the free
    // "~~~~" records last, so an index in record order is also a sorted one.
    std::vector<std::string> records = item_records({"Apple", "Banana", "Carrot"}, free_records);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    std::string index = index_in_record_order(records);
    // An entry takes 6 bytes, a four-character key and a two-byte record number, so 3000 entries
    // make 18000 bytes. With two free records only the first 30 bytes are in use and the rest are
    // zero.
    index.resize(18000, '\0');
    ASSERT_TRUE(write_file("itemsptr.dat", index));
}

// Gives a record's 100 characters without its CR LF. The step is the full line of 102 bytes, so
// record 3 starts at byte 306. A number well past the end of the table makes substr throw.
std::string table_record(int number) {
    std::vector<unsigned char> bytes = read_file("items.asc");
    std::string table(bytes.begin(), bytes.end());
    return table.substr(static_cast<size_t>(number) * item_line_length, item_record_length);
}

// Cuts the index to its first entries, as pairs of key and record number, so a test need not spell
// out the thousands of zero entries behind them.
Entries index_head(size_t entries) {
    Entries index = index_entries(read_file("itemsptr.dat"));
    index.resize(entries);
    return index;
}

// Covers ESC at each of the three prompts. The third case has both letters asked for before
// items.new is opened: its output stops after the table prompt, without the "New Items opened"
// text.
TEST(AddItems, EscapeAtAnyPromptChangesNoFile) {
    struct Case {
        const char* keys;
        std::string output;
    };
    const Case cases[] = {
        {"\x1b", intro + not_run + all_done},
        {" \x1b", intro + remove_disk + new_prompt + not_run + all_done},
        {" a\x1b", intro + remove_disk + new_prompt + table_prompt + not_run + all_done},
        {"", intro + not_run + all_done},  // the end of the input reads as ESC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        make_table(2);
        ASSERT_TRUE(write_file("items.new", item_table({new_record("Beet")})));
        auto before = directory_files();
        ToolRun run = run_tool("additems", c.keys);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(directory_files(), before);
    }
}

// "BANANA" replaces "Banana", so names match whatever their case. That food stays in record 1 and
// uses up no free record, which leaves record 3 for Beet and record 4 free.
TEST(AddItems, ReplacesAFoodOfTheSameNameAndAddsANewOneIntoAFreeRecord) {
    make_table(2);
    std::string banana = new_record("BANANA");
    std::string beet = new_record("Beet", "bunch");
    ASSERT_TRUE(write_file("items.new", item_table({banana, beet})));
    ToolRun run = run_tool("additems", " aA");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, start + adding(banana) + adding(beet) + writing + all_done);

    EXPECT_EQ(table_record(1), banana);
    EXPECT_EQ(table_record(3), beet);
    EXPECT_EQ(table_record(4), item_record("~~~~"));
    // The index keeps its full 3000 entries although only five are in use.
    EXPECT_EQ(read_file("itemsptr.dat").size(), 18000u);
    // The replaced food's entry takes the new record's key; entries never loaded are zero.
    EXPECT_EQ(index_head(6), (Entries{{"Appl", 0}, {"BANA", 1}, {"Beet", 3}, {"Carr", 2}, {"~~~~", 4},
                                      {std::string(4, '\0'), 0}}));
    std::vector<unsigned char> bytes = read_file("items.asc");
    EXPECT_EQ(bytes.size(), 5u * item_line_length);
    // Just items.asc, itemsptr.dat and items.new remain, so the run leaves no working file behind.
    EXPECT_EQ(directory_files().size(), 3u);
}

// A line of items.new that is not a whole record is refused, naming it, and nothing is added at all.
TEST(AddItems, ALineThatIsNotAWholeRecordIsRefusedAndNothingIsAdded) {
    // In several cases a good Beet line comes before the faulty one, yet no "Adding:" text is
    // expected for it. All of items.new therefore has to be checked before the first record is
    // written.
    std::string beet = new_record("Beet");
    std::string nul = new_record("Beet", "bunch");
    nul[2] = '\0';
    std::string bell = new_record("Plum");
    bell[30] = '\a';
    const std::string short_line = "is shorter than a food record";
    const std::string control = "holds a control character";
    struct Case {
        const char* what;
        std::string items_new;
        long line;
        std::string fault;
    };
    // The line number counts from 1 and names the first faulty line. A record split after column
    // 60 fails at its first half, since the two halves are not joined.
    const Case cases[] = {
        {"a NUL byte", beet + "\r\n" + nul + "\r\n", 2, control},
        {"a bell", bell + "\r\n" + beet + "\r\n", 1, control},
        {"lines of SHORT", std::string("SHORT\r\nSHORT\r\nSHORT\r\n"), 1, short_line},
        {"a short line before the rest of it", beet.substr(0, 60) + "\r\n" + beet.substr(60) + "\r\n", 1, short_line},
        {"a record cut short at the end", beet + "\r\n" + beet.substr(0, 50), 2, short_line},
        {"an empty line", beet + "\r\n\r\n" + beet + "\r\n", 2, short_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_table(2);
        ASSERT_TRUE(write_file("items.new", c.items_new));
        auto before = directory_files();
        ToolRun run = run_tool("additems", " aA");
        EXPECT_EQ(run.output, start + "\n\nLine " + std::to_string(c.line) + " of ITEMS.NEW " + c.fault +
                                  " (100 characters):\nnothing was added.\n" + all_done);
        // A refused items.new ends with status 1, while quitting with ESC ends with 0.
        EXPECT_EQ(run.status, 1);
        before.erase("items.new");
        auto after = directory_files();
        after.erase("items.new");
        EXPECT_EQ(after, before);
    }
}

// Beet takes the one free record. Date is announced before the search for room fails, so its
// "Adding:" text appears although it is not stored, and Fig is not announced at all. The index is
// still written, because Beet needs its entry.
TEST(AddItems, NoFreeRecordLeftKeepsWhatWasAddedAndSkipsTheRest) {
    make_table(1);
    std::string beet = new_record("Beet");
    std::string date = new_record("Date");
    std::string fig = new_record("Fig");
    ASSERT_TRUE(write_file("items.new", item_table({beet, date, fig})));
    ToolRun run = run_tool("additems", " aa");
    EXPECT_EQ(run.output, start + adding(beet) + adding(date) + no_room + writing + all_done);
    EXPECT_EQ(table_record(3), beet);
    EXPECT_EQ(index_head(4), (Entries{{"Appl", 0}, {"Bana", 1}, {"Beet", 3}, {"Carr", 2}}));
}

// An index out of step with the table (one made before two records were freed, one of six 0 bytes an
// entry, one naming a record past the end) is made again from the table: the new food goes into a free
// record and no food is lost.
TEST(AddItems, AnIndexOutOfStepIsMadeAgainAndNoFoodIsLost) {
    const std::string rebuilt = "\n\nThe INDEX did not match the FOOD ITEM TABLE; it was made again from the table.\n";
    // The table has five records, numbered 0 to 4, so an entry naming record 40 points past its
    // end.
    std::string past_end = index_bytes({{"Appl", 0}, {"Bana", 1}, {"Carr", 2}, {"~~~~", 40}});
    past_end.resize(18000, '\0');
    const std::string indexes[] = {
        index_bytes({{"Appl", 0}, {"Bana", 1}, {"Carr", 2}, {"Date", 3}, {"Eggs", 4}}),
        std::string(18000, '\0'),
        past_end,
    };
    for (const std::string& index : indexes) {
        make_table(2);
        ASSERT_TRUE(write_file("itemsptr.dat", index));
        std::string fig = new_record("Fig");
        std::string date = new_record("Date");
        ASSERT_TRUE(write_file("items.new", item_table({fig, date})));
        ToolRun run = run_tool("additems", " aa");
        EXPECT_EQ(run.output, start + rebuilt + adding(fig) + adding(date) + writing + all_done);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(table_record(0), item_record("Apple"));
        EXPECT_EQ(table_record(1), item_record("Banana"));
        EXPECT_EQ(table_record(2), item_record("Carrot"));
        EXPECT_EQ(table_record(3), fig);
        EXPECT_EQ(table_record(4), date);
        // Records are filled in the order of items.new, Fig in 3 and Date in 4, while the index is
        // sorted by key, so Date's entry comes before Fig's.
        EXPECT_EQ(index_head(5), (Entries{{"Appl", 0}, {"Bana", 1}, {"Carr", 2}, {"Date", 4}, {"Fig ", 3}}));
    }
}

// The index is needed before any food is placed: items.new opens, then the run ends without an
// "Adding:" text and without creating a new index.
TEST(AddItems, MissingIndexPlacesNothingAndWritesNothing) {
    make_table(2);
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    std::string beet = new_record("Beet");
    ASSERT_TRUE(write_file("items.new", item_table({beet, new_record("Date")})));
    auto before = directory_files();
    ToolRun run = run_tool("additems", " aa");
    EXPECT_EQ(run.output, start + "\n\n Can't open item index...\n" + all_done);
    EXPECT_EQ(directory_files(), before);
}

TEST(AddItems, ATableNotOfWhole102ByteRecordsOrReadOnlyIsRefusedAndNothingChanges) {
    std::string table = item_table(item_records({"Apple", "Banana", "Carrot"}, 2));
    std::string lone_lf;
    // Each record is one byte short here, 101 instead of 102, so already the first line lacks CR
    // LF at columns 100 and 101.
    for (const std::string& record : item_records({"Apple", "Banana", "Carrot"}, 2)) lone_lf += record + "\n";
    struct Case {
        const char* what;
        std::string table;
        mode_t mode;
        std::string message;
    };
    const Case cases[] = {
        {"lone LF line ends", lone_lf, 0644,
         "items.asc: line 1 does not end in CR LF; nothing changed."},
        {"a record ending LF CR", table.substr(0, 204) + item_record("Date") + "\n\r" + table.substr(306), 0644,
         "items.asc: line 3 does not end in CR LF; nothing changed."},
        {"part of a record at the end", table + "Fig", 0644,
         "items.asc: line 6 is cut short; nothing changed."},
        {"no write permission", table, 0444, "items.asc is read-only; nothing changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_table(2);
        ASSERT_TRUE(write_file("items.asc", c.table));
        ASSERT_EQ(chmod("items.asc", c.mode), 0);
        ASSERT_TRUE(write_file("items.new", item_table({new_record("Beet")})));
        auto before = directory_files();
        ToolRun run = run_tool("additems", " aa");
        // Without root, a read-only table cannot even be opened for writing.
        std::string cant_open = start + "\n\nCan't open item file (a:items.asc)..." + all_done;
        // Root can open the file for writing whatever its mode, so there the refusal has to come
        // from the program's own look at the permissions and carries the read-only text.
        if (c.mode == 0644 || geteuid() == 0) {
            EXPECT_EQ(run.output, start + "\n\n" + c.message + "\n" + all_done);
        } else {
            EXPECT_EQ(run.output, cant_open);
        }
        EXPECT_EQ(directory_files(), before);
        ASSERT_EQ(chmod("items.asc", 0644), 0);
    }
}

TEST(AddItems, ASecondWriterWaitsForTheTableAndSaysSo) {
    make_table(2);
    std::string beet = new_record("Beet");
    ASSERT_TRUE(write_file("items.new", item_table({beet})));
    // Another program holds the table for a second and a half.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        int descriptor = open("items.asc", O_RDONLY);
        flock(descriptor, LOCK_EX);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        // The lock must outlast the start of additems, or there would be nothing to wait for. It
        // is released when the child exits and its descriptor closes.
        usleep(1500000);
        // _exit leaves without the clean-up of the test program, whose state and unwritten output
        // the child copied at the fork.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ToolRun run = run_tool("additems", " aa");
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_EQ(run.output, start + "\n\nWaiting for another program to finish with the FOOD ITEM TABLE...\n"
                                  "Press ESC to give up.\n" +
                              adding(beet) + writing + all_done);
    EXPECT_EQ(table_record(3), beet);
    close(ready[0]);
    close(ready[1]);
}

TEST(AddItems, MissingFilesAreNamedWithTheDriveAsTyped) {
    // No items.new: asked again; the drive letters are shown as typed.
    make_table(2);
    auto before = directory_files();
    // After the failed open the program goes back to the items.new prompt, not to the
    // introduction, so the last key, ESC, answers that prompt.
    ToolRun run = run_tool("additems", " bc\x1b");
    EXPECT_EQ(run.output, intro + remove_disk + new_prompt + table_prompt + "Can't open new items (b:items.new) ...\n\n" +
                              new_prompt + not_run + all_done);
    EXPECT_EQ(directory_files(), before);

    // items.new found (its name in another case); no items.asc.
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("itemsptr.dat", std::string(18000, '\0')));
    // The name is written in capitals while the program reports it as items.new, so this part
    // passes only if the file is found regardless of case.
    ASSERT_TRUE(write_file("ITEMS.NEW", item_table({new_record("Beet")})));
    before = directory_files();
    run = run_tool("additems", " Bc");
    EXPECT_EQ(run.output, intro + remove_disk + new_prompt + table_prompt + opened +
                              "\n\nCan't open item file (c:items.asc)..." + all_done);
    EXPECT_EQ(directory_files(), before);
}

// Whole records are accepted with CR LF, a lone LF or no line end at all after the last one.
// Characters past column 100 are dropped, so "extra" must not reach the table.
TEST(AddItems, ReadsItemsNewWhateverItsLineEnds) {
    struct Case {
        const char* what;
        std::string items_new;
        std::vector<std::string> added;  // the records written into records 3, 4, ...
    };
    std::string beet = new_record("Beet");
    std::string date = new_record("Date");
    const Case cases[] = {
        {"the last line without a line end", beet + "\r\n" + date, {beet, date}},
        {"lines ending in LF, a longer line cut", beet + "extra\n" + date + "\n", {beet, date}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_table(3);
        ASSERT_TRUE(write_file("items.new", c.items_new));
        ToolRun run = run_tool("additems", " aa");
        // Only the end of the output is compared, enough to show that the run finished normally;
        // the records are checked in the table itself.
        EXPECT_EQ(run.output.substr(run.output.size() - writing.size() - all_done.size()), writing + all_done);
        for (size_t i = 0; i < c.added.size(); ++i) EXPECT_EQ(table_record(3 + static_cast<int>(i)), c.added[i]);
        // The next record must still be free, which shows that a missing or bare line end did not
        // produce an additional food.
        EXPECT_EQ(table_record(3 + static_cast<int>(c.added.size())), item_record("~~~~"));
    }
}

// Three lines use two free records: "beet" overwrites "Beet" in record 3, and "Beets" goes into
// record 4. Both have the same four-letter key apart from case, so the key alone cannot decide
// whether two foods are the same.
TEST(AddItems, NamesMatchOnTheirFirst24Columns) {
    make_table(3);
    std::string first = new_record("Beet", "bunch");
    std::string second = new_record("beet", "cup");    // the same name: overwrites the first
    std::string spelling = new_record("Beets", "oz");  // a new spelling: a food of its own
    ASSERT_TRUE(write_file("items.new", item_table({first, second, spelling})));
    ToolRun run = run_tool("additems", " aa");
    EXPECT_EQ(run.output, start + adding(first) + adding(second) + adding(spelling) + writing + all_done);
    EXPECT_EQ(table_record(3), second);
    EXPECT_EQ(table_record(4), spelling);
    // The new spelling's entry goes just after the entry before the first equal key.
    EXPECT_EQ(index_head(6), (Entries{{"Appl", 0}, {"Bana", 1}, {"Beet", 4}, {"beet", 3}, {"Carr", 2}, {"~~~~", 5}}));
}


}  // namespace

namespace {

// itemsext.asc beside the table: each food added gets its line, from the items.new line's extension (after
// a '|' at column 100) or blank and unknown; without a side file none is made.
TEST(AddItems, EachAddedFoodGetsItsLineOfTheSideFile) {
    // Ten values of eight characters each, 80 in all, stand for a food with nothing known.
    const std::string unknowns = [] {
        std::string text;
        for (int i = 0; i < 10; ++i) text += " unknown";
        return text;
    }();
    // Builds a side file line: 20 characters of name, a '|', 40 of plain name, 80 of values and CR
    // LF, 143 bytes together. The plain name must not exceed 40 characters, or the padding length
    // would wrap round to a huge number.
    auto line = [&](const std::string& record, const std::string& plain, const std::string& values) {
        return record.substr(0, 20) + "|" + plain + std::string(40 - plain.size(), ' ') + values + "\r\n";
    };
    // Dropping the first eight characters of the unknowns makes room for one known value and keeps
    // the width at 80.
    const std::string beet_values = "     2.8" + unknowns.substr(8);
    for (bool with_side_file : {true, false}) {
        SCOPED_TRACE(with_side_file ? "with itemsext.asc" : "without");
        make_table(2);
        std::vector<std::string> records = item_records({"Apple", "Banana", "Carrot"}, 2);
        std::string side;
        for (const std::string& record : records) side += line(record, "", unknowns);
        if (with_side_file) {
            ASSERT_TRUE(write_file("itemsext.asc", side));
        }
        const std::string beet = new_record("Beet");
        const std::string fig = new_record("Fig");
        // substr(21) takes off the name and its '|', leaving the plain name, the values and the
        // line end to follow Beet's 100 columns and a new '|'. Fig has no extension, so its side
        // line must come out blank and unknown.
        ASSERT_TRUE(write_file("items.new", beet + "|" + line(beet, "Beets, boiled", beet_values).substr(21) + fig +
                                                "\r\n"));
        ToolRun run = run_tool("additems", " aa");
        EXPECT_EQ(run.status, 0);
        if (!with_side_file) {
            EXPECT_FALSE(file_exists("itemsext.asc"));
            continue;
        }
        std::vector<unsigned char> bytes = read_file("itemsext.asc");
        std::string after(bytes.begin(), bytes.end());
        // Still five lines: the new foods overwrite the side lines of free records 3 and 4 instead
        // of being appended, so a food's line keeps the same number as its record.
        ASSERT_EQ(after.size(), 5u * 143);
        EXPECT_EQ(after.substr(0, 3 * 143), side.substr(0, 3 * 143));
        EXPECT_EQ(after.substr(3 * 143, 143), line(beet, "Beets, boiled", beet_values));
        EXPECT_EQ(after.substr(4 * 143, 143), line(fig, "", unknowns));
    }
}

}  // namespace
