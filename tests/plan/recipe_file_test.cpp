// The recipe file: its bytes, reading it back however it ends, and the look-up of every line after a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "plan/recipe_data.h"
#include "plan/recipe_file.h"
#include "plan/recipe_fixture.h"
#include "plan/recipe_totals.h"
#include "platform/dos_files.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Each test works on the shared test_work().recipe: it fills the lines, turns them into bytes with
// written(), and parses bytes back into the same recipe with read_back(). Values checked after a
// read therefore have to come from the bytes, which holds only because read_back() empties the
// recipe first.
class RecipeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The index stays in memory between look-ups, so it is dropped before and after each test;
        // otherwise a test could look up foods in the table of an earlier work directory.
        forget_index();
        test_work().recipe = Recipe{};
        ASSERT_FALSE(make_work_dir().empty());
    }
    void TearDown() override { forget_index(); }

    // The bytes are read after the commit, so they are what a finished save leaves on disk. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    static Bytes written() {
        DosSafeFile file;
        EXPECT_EQ(dos_safe_create("TEST.rc", &file), 0);
        recipe_file_write(&file, &test_work().recipe);
        EXPECT_EQ(dos_safe_commit(&file), 0);
        return read_file("TEST.rc");
    }
    static void read_back(const Bytes& bytes) {
        test_work().recipe = Recipe{};
        recipe_file_read(bytes.data(), static_cast<int>(bytes.size()), &test_work().recipe);
    }
};

TEST_F(RecipeFile, TwelveServingsOfOneLineIs27Bytes) {
    set_servings(12);
    put_recipe_line(0, {"MILK", 250, 244, 15000, {}, 0, 0, 0});
    Bytes bytes = written();
    ASSERT_EQ(bytes.size(), 27u);
    // The servings are text in three bytes; the explicit length 3 keeps the NUL in the comparison.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), std::string("12\0", 3));
    // Bytes 3 and 4 hold the index of the last line, low byte first, not a count: one line gives
    // 0.
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(std::string(bytes.begin() + 5, bytes.begin() + 9), "MILK");
    // The name fills 20 bytes from offset 5, so the quantity starts at 25, low byte first. 5 + 20
    // + 2 gives the 27 bytes.
    EXPECT_EQ(bytes[25], 250);
    EXPECT_EQ(bytes[26], 0);
}

TEST_F(RecipeFile, NamesAndQuantitiesComeBack) {
    set_servings(4);
    put_recipe_line(0, {"MILK", 250, 244, 15000, {}, 0, 0, 0});
    put_recipe_line(1, {"", 0, 0, 0, {}, 0, 0, 0});
    // 32767 is the largest quantity an int16_t holds.
    put_recipe_line(2, {"OATS, ROLLED", 32767, 81, 31100, {}, 0, 0, 0});
    Bytes bytes = written();
    EXPECT_EQ(bytes.size(), 5u + 3 * 22);
    read_back(bytes);
    EXPECT_EQ(test_work().recipe.servings, 4);
    EXPECT_STREQ(test_work().recipe.servings_text, "4");
    EXPECT_EQ(test_work().recipe.last_line, 2);
    EXPECT_STREQ(test_work().recipe.lines[0].name, "MILK");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 250);
    EXPECT_STREQ(test_work().recipe.lines[2].name, "OATS, ROLLED");
    EXPECT_EQ(test_work().recipe.lines[2].quantity, 32767);
    // Only names and quantities are kept: the values come from the food table.
    EXPECT_EQ(test_work().recipe.lines[0].calories, 0);
}

TEST_F(RecipeFile, DamagedFilesLoadAsFarAsTheyMakeSense) {
    struct Case {
        const char* what;
        std::string bytes;
        int16_t servings;
        int16_t last_line;
        const char* name1;
    };
    // One whole line: 5 + 15 bytes of name, then quantity 0x64, which is 100. The lengths are
    // given because the text contains NULs.
    std::string line_a = std::string("APPLE", 5) + std::string(15, '\0') + std::string("\x64\x00", 2);
    std::string line_b = std::string(20, 'B') + std::string("\x10\x00", 2);  // a name without its NUL
    const Case cases[] = {
        {"servings 0 become 1", std::string("0\0\0\0\0", 5) + line_a, 1, 0, ""},
        {"servings of letters become 1", std::string("ab\0\0\0", 5) + line_a, 1, 0, ""},
        {"a last line of 50 ends the reading", std::string("3\0\0\x32\0", 5) + line_a, 3, 0, ""},
        {"a negative last line ends the reading", std::string("3\0\0\xff\xff", 5) + line_a, 3, 0, ""},
        {"a file ending inside a line", std::string("2\0\0\x01\0", 5) + line_a + line_b.substr(0, 7), 2, 1,
         "BBBBBBB"},
        {"a name without its end", std::string("2\0\0\x01\0", 5) + line_a + line_b, 2, 1, "BBBBBBBBBBBBBBBBBBB"},
        {"an empty file", std::string(), 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        read_back(Bytes(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(test_work().recipe.servings, c.servings);
        EXPECT_EQ(test_work().recipe.last_line, c.last_line);
        EXPECT_STREQ(test_work().recipe.lines[1].name, c.name1);
    }
}

// After a load every line is looked up again: a food found gives its current values and the saved
// quantity, one gone from the table keeps its name and counts nothing; the totals follow.
TEST_F(RecipeFile, ALoadedRecipeTakesTheTablesCurrentValues) {
    std::vector<std::string> records = item_records({"BREAD, WHITE", "MILK, WHOLE"}, 3);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    set_servings(3);
    // The lower-case name shows that the look-up ignores case and that the line then takes the
    // table's spelling.
    put_recipe_line(0, {"milk, whole", 300, 0, 0, {}, 0, 0, 0});
    put_recipe_line(1, {"GONE", 100, 0, 50000, {}, 0, 0, 0});
    put_recipe_line(2, {"BREAD, WHITE", 200, 0, 0, {}, 0, 0, 0});
    Bytes bytes = written();
    read_back(bytes);
    EXPECT_EQ(recipe_file_rebuild(&test_work().recipe), "1 food not in the food table: kept with no values.");

    EXPECT_STREQ(test_work().recipe.lines[0].name, "MILK, WHOLE");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 300);
    EXPECT_EQ(test_work().recipe.lines[0].calories, 15000);
    EXPECT_STREQ(test_work().recipe.lines[0].measure, "cup    ");
    EXPECT_STREQ(test_work().recipe.lines[1].name, "GONE");
    EXPECT_EQ(test_work().recipe.lines[1].quantity, 100);  // kept, so a save loses nothing
    EXPECT_EQ(test_work().recipe.lines[1].calories, 0);
    EXPECT_STREQ(test_work().recipe.lines[2].name, "BREAD, WHITE");
    EXPECT_EQ(test_work().recipe.lines[2].quantity, 200);
    // Quantities and calories are in hundredths: 3.00 x 150 for the milk plus 2.00 x 150 for the
    // bread is 750, and GONE adds nothing. Three servings make that 250 each.
    EXPECT_EQ(test_work().recipe.totals.calories, 750u);
    EXPECT_EQ(calories_per_serving(test_work().recipe), 250u);
    // The rebuild leaves the food table closed.
    EXPECT_EQ(item_file, nullptr);
}

// No items.asc is written here, so the look-up has no table to read; the 15000 calories put in the
// line are not in the file and cannot return.
TEST_F(RecipeFile, WithoutTheTableEveryLineKeepsItsNameAndCountsNothing) {
    put_recipe_line(0, {"MILK", 300, 244, 15000, {}, 0, 0, 0});
    read_back(written());
    recipe_file_rebuild(&test_work().recipe);
    EXPECT_STREQ(test_work().recipe.lines[0].name, "MILK");
    EXPECT_EQ(test_work().recipe.lines[0].calories, 0);
    EXPECT_EQ(test_work().recipe.totals.calories, 0u);
}

}  // namespace
