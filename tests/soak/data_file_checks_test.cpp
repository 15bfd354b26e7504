// The soak's checks of the data files find what a damaged file has wrong, and pass the shipped files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soak/data_file_checks.h"
#include "support/workdir.h"

namespace {

// Feeds the checks good and damaged bytes and asks whether they find a fault. Documents are built
// in memory from line and word; the table and index cases start from the shipped files and spoil
// one thing in a copy. The last test works in a real directory whose files carry over from step to
// step, so its writes and removals must stay in order.
FileBytes bytes_of(const std::string& text) { return FileBytes(text.begin(), text.end()); }

// A document line: a name and its NUL in 20 bytes, and a quantity.
std::string line(const std::string& name) {
    std::string bytes = name;
    // Padding with NULs ends the name, provided it has at most 19 characters; a longer one would
    // fill the field without a NUL.
    bytes.resize(20, '\0');
    // The length is given because the second byte is a NUL, which would end a plain C string. The
    // quantity is 100.
    return bytes + std::string("\x64\x00", 2);
}

// Low byte first, as word_at reads it: 50 becomes the bytes 50 and 0.
std::string word(int value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

TEST(DataFileChecks, DocumentLayouts) {
    // 44 bytes, what a last line of 1 calls for. The cut menu keeps 30 of them, and after a last
    // line of 0 they make a recipe of 49 bytes where 27 are due.
    const std::string two_lines = line("Milk") + line("Egg");
    struct Case {
        const char* what;
        std::string (*check)(const FileBytes&);
        std::string bytes;
        bool well_formed;
    };
    const Case cases[] = {
        {"diet of 182 bytes", diet_file_fault, std::string(182, '\x01'), true},
        {"diet cut short", diet_file_fault, std::string(181, '\x01'), false},
        {"empty menu", menu_file_fault, "", true},
        {"menu of columns 0 and 5", menu_file_fault, word(0) + word(1) + two_lines + word(5) + word(1) + two_lines, true},
        {"menu columns out of order", menu_file_fault, word(5) + word(1) + two_lines + word(0) + word(1) + two_lines, false},
        {"menu column 7", menu_file_fault, word(7) + word(1) + two_lines, false},
        {"menu of a one-line meal", menu_file_fault, word(0) + word(0) + line("Milk"), true},
        {"menu last line 50", menu_file_fault, word(0) + word(50) + line("Milk"), false},
        {"menu cut in a line", menu_file_fault, word(0) + word(1) + two_lines.substr(0, 30), false},
        {"menu name without NUL", menu_file_fault, word(0) + word(1) + std::string(20, 'A') + word(1) + line("Egg"), false},
        {"recipe of one line", recipe_file_fault, std::string("12\0", 3) + word(0) + line("Flour"), true},
        {"recipe with a line too many", recipe_file_fault, std::string("12\0", 3) + word(0) + two_lines, false},
        {"recipe last line 50", recipe_file_fault, std::string("1\0\0", 3) + word(50), false},
    };
    // Compares whether a fault was found, not its wording.
    for (const Case& c : cases) EXPECT_EQ(c.check(bytes_of(c.bytes)).empty(), c.well_formed) << c.what;
}

TEST(DataFileChecks, TheTableAndItsIndex) {
    FileBytes table = read_file(shipped_file("items.asc"));
    FileBytes index = read_file(shipped_file("itemsptr.dat"));
    EXPECT_EQ(item_table_fault(table), "");
    EXPECT_EQ(item_index_fault(index, table), "");
    EXPECT_EQ(allocation_file_fault(read_file(shipped_file("alloctab.eu")), 36), "");
    EXPECT_EQ(allocation_file_fault(read_file(shipped_file("alloctab.pfc")), 18), "");

    FileBytes lone_lf = table;
    // Takes out the CR of record 0. The table is then one byte short of whole records, so its size
    // gives it away.
    lone_lf.erase(lone_lf.begin() + 100);
    EXPECT_NE(item_table_fault(lone_lf), "");
    FileBytes broken = table;
    // Column 40 of record 7, byte 754; the size stays right, so the scan inside the records has to
    // find it.
    broken[102 * 7 + 40] = '\n';
    EXPECT_NE(item_table_fault(broken), "");

    FileBytes twice = index;
    // Bytes 4 and 5 of an entry are its record number, so entry 1 now names the record of entry 0.
    twice[6 + 4] = index[4];
    twice[6 + 5] = index[5];
    EXPECT_NE(item_index_fault(twice, table), "") << "a record named twice and one by no entry";
    // Removing a whole entry of 6 bytes keeps the size valid, which leaves the final search for
    // unnamed records to find the gap.
    FileBytes short_index(index.begin(), index.end() - 6);
    EXPECT_NE(item_index_fault(short_index, table), "") << "a record named by no entry";
    FileBytes wrong_key = index;
    wrong_key[0] = '#';
    EXPECT_NE(item_index_fault(wrong_key, table), "");
    FileBytes swapped = index;
    // Exchanges entries 0 and 100 whole. Their keys still match their records, so the order is all
    // that is broken; the two keys must differ for this to show.
    std::swap_ranges(swapped.begin(), swapped.begin() + 6, swapped.begin() + 600);
    EXPECT_NE(item_index_fault(swapped, table), "") << "entries out of order";
}

TEST(DataFileChecks, TheWorkingDirectory) {
    // Comes first because copy_shipped_files and work_dir_faults both work on the current
    // directory.
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(copy_shipped_files());
    ASSERT_TRUE(write_file("A.dt", std::string(182, '\0')));
    // An empty kept menu passes, since it is judged by the layout of KORVALE.mn.
    ASSERT_TRUE(write_file("KORVALE.mn.save", ""));
    EXPECT_EQ(work_dir_faults(), std::vector<std::string>{});

    ASSERT_TRUE(write_file("B.DT", std::string(100, '\0')));
    ASSERT_TRUE(write_file("A.dt.tmpx1Y2z3", std::string(182, '\0')));
    ASSERT_TRUE(write_file("itemsptr.dat.tmpQ9w8E7", ""));
    ASSERT_TRUE(write_file("A.dt.save1.tmp0a0b0c", ""));
    ASSERT_TRUE(write_file("C.mn.save2", "x"));
    // The list is in byte order of the names, so ".save1" comes before ".tmp". A.dt is still well
    // formed and is not in it.
    EXPECT_EQ(work_dir_faults(), (std::vector<std::string>{"A.dt.save1.tmp0a0b0c: a temporary left by a save",
                                                            "A.dt.tmpx1Y2z3: a temporary left by a save",
                                                            "B.DT: a diet of 100 bytes, not 182",
                                                            "C.mn.save2: " + menu_file_fault({'x'}),
                                                            "itemsptr.dat.tmpQ9w8E7: a temporary left by a save"}));

    // A file found well formed is read again only once it has changed.
    ASSERT_TRUE(write_file("B.DT", std::string(182, '\0')));
    for (const char* name : {"A.dt.tmpx1Y2z3", "itemsptr.dat.tmpQ9w8E7", "A.dt.save1.tmp0a0b0c", "C.mn.save2"})
        ASSERT_EQ(std::remove(name), 0);
    FileStamps checked;
    EXPECT_EQ(work_dir_faults(&checked), std::vector<std::string>{});
    // The size falls from 182 to 10, so the stamp differs even if the change time were the same.
    ASSERT_TRUE(write_file("A.dt", std::string(10, '\0')));
    EXPECT_EQ(work_dir_faults(&checked), std::vector<std::string>{"A.dt: a diet of 10 bytes, not 182"});
}

}  // namespace
