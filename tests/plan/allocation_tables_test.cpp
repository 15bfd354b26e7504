// Tests the allocation tables: built-in values, their two files, short and interrupted files, the sum check.
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include <string>
#include <vector>

#include "plan/plan_fixture.h"
#include "platform/headless/headless.h"
#include "screen/box.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

// Drives the load and save of the two allocation tables against real files in a working directory,
// so field widths and partial reads are checked byte by byte. Each test starts from a fresh model,
// edits cells of the shared test_work().allocation in place, then saves, loads or sums and looks
// at the cells, the file bytes and the returned file name. The model reports trouble through its
// return value, and several tests check that the screen's message row stays blank.
class AllocationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        make_work_dir();
        plan_fresh();
    }
    std::string message() { return screen_text(24, 1, 40); }
    // The text must not be longer than width: the subtraction is unsigned and would wrap to a huge
    // count.
    static std::string padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
};

TEST_F(AllocationFiles, BuiltInTablesSumTo100) {
    // Table 0 is eu, the percents by exchange group, and table 1 is pfc, the percents by nutrient.
    // Each sums to 100 over all its meals, not meal by meal.
    EXPECT_EQ(allocation_table_sum(test_work().allocation.tables, 0), 100);
    EXPECT_EQ(allocation_table_sum(test_work().allocation.tables, 1), 100);
    EXPECT_STREQ(test_work().allocation.tables.eu[0][3], "9        ");
    EXPECT_STREQ(test_work().allocation.tables.eu[1][0], "         ");
    EXPECT_STREQ(test_work().allocation.tables.pfc[0][2], "15       ");
    int32_t shares[6] = {};
    // Adds each group's column over the six meals. The day's shares 10 + 5 + 10 + 30 + 25 + 20
    // again make 100.
    for (int meal = 0; meal < 6; ++meal)
        for (int group = 0; group < 6; ++group) shares[group] += allocation_eu_percent(test_work().allocation.tables, meal, group);
    EXPECT_EQ(std::vector<int32_t>(shares, shares + 6), (std::vector<int32_t>{10, 5, 10, 30, 25, 20}));
}

TEST_F(AllocationFiles, CellValues) {
    // Leading blanks are skipped and digits are read up to the first other character, so "1 2"
    // gives 1 and "x5" gives 0. A blank cell counts as 0.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"", 0}, {"         ", 0}, {"15       ", 15}, {"  7", 7}, {"1 2", 1}, {"x5", 0}, {"12345678", 12345678}};
    for (const auto& test : cases) EXPECT_EQ(allocation_cell_value(test.text), test.value) << test.text;
}

TEST_F(AllocationFiles, SavedFieldsOfEightBytes) {
    save_allocation_tables(test_work().allocation);
    std::vector<unsigned char> pfc = read_file("alloctab.pfc");
    std::vector<unsigned char> eu = read_file("alloctab.eu");
    // 6 meals x 3 nutrients x 8 bytes = 144, plus the closing CR LF. The eu file has 6 x 6 x 8 =
    // 288, plus 2.
    ASSERT_EQ(pfc.size(), 146u);
    ASSERT_EQ(eu.size(), 290u);
    EXPECT_EQ(std::string(pfc.begin(), pfc.begin() + 24), "6       9       15      ");
    EXPECT_EQ(std::string(pfc.end() - 2, pfc.end()), "\r\n");
    // Meal 1, group 0 follows six fields of 8 bytes, hence offset 48. A blank cell is still
    // written as a full field, which keeps later offsets fixed.
    EXPECT_EQ(std::string(eu.begin() + 48, eu.begin() + 56), "        ");  // AM Snack, Milk
    // The last four fields and the line end: 4 x 8 + 2 = 34 bytes.
    EXPECT_EQ(std::string(eu.end() - 34, eu.end()), "1       3       1       2       \r\n");
}

TEST_F(AllocationFiles, ReadBackWithSevenOfEightCharacters) {
    // Fills all 8 bytes of the field, so the character lost on reading back is a digit and not
    // just a blank.
    std::snprintf(test_work().allocation.tables.eu[2][4], allocation_cell_size, "%s", "12345678");
    std::snprintf(test_work().allocation.tables.pfc[5][0], allocation_cell_size, "%s", "4");
    save_allocation_tables(test_work().allocation);
    // Puts the built-in texts back first, so the edited values found below can have come only from
    // the files.
    test_work().allocation.tables = built_in_allocation_tables();
    load_allocation_tables(test_work().allocation);
    EXPECT_STREQ(test_work().allocation.tables.eu[2][4], "1234567");
    EXPECT_STREQ(test_work().allocation.tables.pfc[5][0], "4      ");
    // An unedited cell changes too: its built-in text has 9 characters, and after a save and a
    // load it has 7.
    EXPECT_STREQ(test_work().allocation.tables.eu[0][0], "3      ");
    EXPECT_EQ(message(), padded("", 40));
}

TEST_F(AllocationFiles, MissingFilesAreNamedAndTheTablesKept) {
    std::snprintf(test_work().allocation.tables.pfc[0][0], allocation_cell_size, "%s", "50");
    // The file last found missing is named; the screen says so, the model writes nothing.
    EXPECT_STREQ(load_allocation_tables(test_work().allocation), "alloctab.eu");
    EXPECT_EQ(message(), padded("", 40));
    EXPECT_STREQ(test_work().allocation.tables.pfc[0][0], "50");

    // A full-length file of blanks is a valid table, so eu loads as all zeros although pfc is
    // still missing.
    ASSERT_TRUE(write_file("alloctab.eu", std::string(290, ' ')));
    EXPECT_STREQ(load_allocation_tables(test_work().allocation), "alloctab.pfc");
    EXPECT_EQ(allocation_table_sum(test_work().allocation.tables, 0), 0);
}

TEST_F(AllocationFiles, ShortAndInterruptedFiles) {
    const struct {
        const char* name;
        std::string bytes;
        // A field read whole leaves 7 characters in its cell, while one broken off keeps the
        // 9-character length of the old text. The expected texts below differ in length for that
        // reason.
        int cell;              // the first cell that reading did not get to whole
        const char* cell_text; // its text afterwards
    } cases[] = {
        // End of file inside the second field: its first bytes replace the start of its text.
        {"end of file", "20      3", 1, "3        "},
        {"carriage return", "20      4\r      ", 1, "4        "},
        {"line feed", "20      \n", 1, "9        "},
        {"NUL", std::string("20      55\0     ", 16), 1, "55       "},
        {"end at a field's edge", "20      30      ", 2, "15       "},
        {"empty", "", 0, "6        "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Without this reset a cell would keep bytes from the case before, and the untouched tails
        // could not be told apart.
        test_work().allocation.tables = built_in_allocation_tables();
        ASSERT_TRUE(write_file("alloctab.pfc", test.bytes));
        load_allocation_tables(test_work().allocation);
        char* cells[3] = {test_work().allocation.tables.pfc[0][0], test_work().allocation.tables.pfc[0][1], test_work().allocation.tables.pfc[0][2]};
        // The empty file has no first field to check; its cell 0 is the one tested below for
        // keeping the old text.
        if (test.cell > 0) {
            EXPECT_STREQ(cells[0], "20     ");
        }
        EXPECT_STREQ(cells[test.cell], test.cell_text);
        // Every cell after it keeps its text.
        EXPECT_STREQ(test_work().allocation.tables.pfc[5][2], "5        ");
    }
    // A field shorter than the text it replaces leaves a whole text behind it.
    std::snprintf(test_work().allocation.tables.pfc[0][0], allocation_cell_size, "%s", "");
    // The emptied cell still holds old blanks behind its terminator. "987" overwrites that
    // terminator, so the load has to end the text itself or the cell would read "987" followed by
    // blanks.
    ASSERT_TRUE(write_file("alloctab.pfc", "987"));
    load_allocation_tables(test_work().allocation);
    EXPECT_STREQ(test_work().allocation.tables.pfc[0][0], "987");
}

TEST_F(AllocationFiles, AFileThatCannotBeWrittenIsReportedAndTheOtherStillIs) {
    save_allocation_tables(test_work().allocation);
    std::vector<unsigned char> old_pfc = read_file("alloctab.pfc");
    // A directory in the place of alloctab.pfc cannot be replaced by a file.
    ASSERT_EQ(std::remove("alloctab.pfc"), 0);
    ASSERT_EQ(mkdir("alloctab.pfc", 0755), 0);
    std::snprintf(test_work().allocation.tables.pfc[0][0], allocation_cell_size, "%s", "7");
    std::snprintf(test_work().allocation.tables.eu[0][0], allocation_cell_size, "%s", "99");
    // The failure is returned as the file's name and does not stop the other file: the 99 put in
    // eu must reach the disk, as checked below.
    EXPECT_STREQ(save_allocation_tables(test_work().allocation), "alloctab.pfc");
    EXPECT_EQ(message(), padded("", 40));
    std::vector<unsigned char> eu = read_file("alloctab.eu");
    ASSERT_EQ(eu.size(), 290u);
    EXPECT_EQ(std::string(eu.begin(), eu.begin() + 8), "99      ");
    struct stat status;
    // The failed save must leave what stood at that path in place, here still a directory.
    ASSERT_EQ(stat("alloctab.pfc", &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));

    // The edits the files could not take stay in use, and a save that succeeds ends that.
    std::snprintf(test_work().allocation.tables.pfc[0][0], allocation_cell_size, "%s", "8");
    load_allocation_tables(test_work().allocation);
    EXPECT_STREQ(test_work().allocation.tables.pfc[0][0], "8");
    ASSERT_EQ(rmdir("alloctab.pfc"), 0);
    // A null return means both files were written; a failure returns a name instead.
    EXPECT_EQ(save_allocation_tables(test_work().allocation), nullptr);
    EXPECT_FALSE(test_work().allocation.edits_unsaved);
}

TEST_F(AllocationFiles, SumMessage) {
    // Each case changes one cell of a table that sums to 100, so the sum moves by the difference:
    // 15 to 35 gives 120, blank to 5 gives 105, 3 to blank gives 97.
    const struct {
        int16_t display;
        int meal, column;
        const char* text;
        const char* message;
    } cases[] = {
        {1, 0, 2, "35", "Does NOT sum to 100%. (Sum is 120 ...)"},
        {1, 0, 2, "15", ""},
        {0, 1, 0, "5", "Does NOT sum to 100%. (Sum is 105 ...)"},
        {0, 0, 0, "", "Does NOT sum to 100%. (Sum is 97 ...)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        test_work().allocation.tables = built_in_allocation_tables();
        // display picks the table to edit, 1 for pfc and 0 for eu. It has to agree with the
        // DisplayForm passed below, or the sum would be taken over the unedited table.
        char* cell = test.display ? test_work().allocation.tables.pfc[test.meal][test.column] : test_work().allocation.tables.eu[test.meal][test.column];
        std::snprintf(cell, allocation_cell_size, "%s", test.text);
        char text[60] = "";
        bool off = allocation_sum_text(test_work().allocation.tables, test.display ? DisplayForm::pfc_grams : DisplayForm::exchange_units, text,
                                       sizeof text);
        EXPECT_EQ(off, test.message[0] != '\0');
        // The buffer's content is compared only when the sum is off; a sum of 100 is judged by the
        // return value alone.
        if (off) {
            EXPECT_STREQ(text, test.message);
        }
    }
}

}  // namespace
