// itemsext.asc: read and checked against the table, and kept in step by every change of the table, a kill
// at any step leaving the record and its line both old or both new.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/side_file.h"
#include "fooditems/table_change.h"
#include "fooditems/table_kills.h"
#include "support/workdir.h"

namespace {


// The ten fields: all unknown, or those given (tenths and whole as the layout has them).
std::string fields(const std::vector<std::string>& given = {}) {
    std::string text;
    for (size_t i = 0; i < side_value_count; ++i) {
        std::string field = i < given.size() ? given[i] : "unknown";
        text += std::string(side_value_width - field.size(), ' ') + field;
    }
    return text;
}

// A line of the side file: the key as the record's columns 0-19, the plain name, the fields, CR LF.
std::string side_line(const std::string& record, const std::string& plain, const std::string& values) {
    std::string name = plain + std::string(side_plain_name_length - plain.size(), ' ');
    return record.substr(0, side_key_length) + "|" + name + values + "\r\n";
}

std::vector<char> bytes_of(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

TEST(SideFile, ReadAgainstTheTableEachLineForItsOwnRecordOnly) {
    const std::vector<std::string> records = item_records({"Egg, hard", "Apple"}, 1);
    const std::vector<char> table = bytes_of(item_table(records));
    const std::string egg = side_line(records[0], "Egg, hard-boiled",
                                      fields({"0.0", "1.1", "3.3", "373", "124", "126", "172", "50", "1.2", "44"}));
    // Apple's line carries another food's key: unknown for Apple, never Banana's values.
    std::string other = item_record("Banana");
    const std::string wrong_key = side_line(other, "Banana", fields({"2.6"}));
    const std::string free_line = side_line(records[2], "", fields());
    SideFileLoad load = side_file_read(bytes_of(egg + wrong_key + free_line), true, table);
    ASSERT_EQ(load.state, side_file_loaded);
    ASSERT_EQ(load.foods.size(), 3u);
    EXPECT_EQ(load.foods[0].plain_name, "Egg, hard-boiled");
    EXPECT_TRUE(load.foods[0].known[side_sugars]);
    EXPECT_EQ(load.foods[0].values[side_sugars], 11);  // tenths
    EXPECT_EQ(load.foods[0].values[side_cholesterol], 373);
    EXPECT_EQ(load.foods[0].values[side_iron], 12);
    EXPECT_EQ(load.foods[0].values[side_folate], 44);
    EXPECT_EQ(load.foods[1].plain_name, "");
    EXPECT_FALSE(load.foods[1].known[side_fibre]);
    EXPECT_FALSE(load.foods[2].known[side_folate]);

    struct Case {
        const char* what;
        std::string bytes;
        int32_t line;
    };
    std::string bad_field = egg;
    bad_field.replace(side_column_values, side_value_width, "   1.2.3");
    std::string whole_in_tenths = egg;
    whole_in_tenths.replace(side_column_values + side_cholesterol * side_value_width, side_value_width, "   373.0");
    std::string lone_lf = free_line.substr(0, side_row_length) + "\n ";
    std::string no_bar = free_line;
    no_bar[side_column_bar] = ' ';
    const Case cases[] = {
        {"a line too few", egg + wrong_key, 3},
        {"a line too many", egg + wrong_key + free_line + free_line, 4},
        {"a line cut short", egg + wrong_key + free_line.substr(0, 100), 3},
        {"a field not a number", bad_field + wrong_key + free_line, 1},
        {"a whole value with a decimal", whole_in_tenths + wrong_key + free_line, 1},
        {"no bar after the key", egg + wrong_key + no_bar, 3},
        {"a line not ending CR LF", egg + wrong_key + lone_lf, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SideFileLoad refused = side_file_read(bytes_of(c.bytes), true, table);
        EXPECT_EQ(refused.state, side_file_refused);
        EXPECT_EQ(refused.line, c.line);
        ASSERT_EQ(refused.foods.size(), 3u);
        EXPECT_EQ(refused.foods[0].plain_name, "");
        EXPECT_FALSE(refused.foods[0].known[side_sugars]);
    }
    EXPECT_EQ(side_file_fault_text(side_file_read(bytes_of(bad_field + wrong_key + free_line), true, table)),
              "itemsext.asc: line 1 is not a line of the side file; every value unknown.");
    SideFileLoad missing = side_file_read({}, false, table);
    EXPECT_EQ(missing.state, side_file_missing);
    EXPECT_FALSE(missing.foods[0].known[side_sugars]);
}

// The table Apple, Banana and a free record with a side file of one line each; Banana's line known.
std::vector<std::string> side_records() { return item_records({"Apple", "Banana"}, 1); }
std::string side_file_text(const std::vector<std::string>& records) {
    return side_line(records[0], "Apple, raw", fields({"2.4"})) +
           side_line(records[1], "Banana, raw", fields({"2.6", "12.2"})) + side_line(records[2], "", fields());
}

void make_side_table() {
    forget_index();
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("items.asc", item_table(side_records())));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(side_records())));
    ASSERT_TRUE(write_file("itemsext.asc", side_file_text(side_records())));
}

// Banana's values kept (its line was its record's), Apple renamed Cherry (its line's values kept under the
// new key, the line being that record's), a food added in the free record with the plain name given.
void change_with_side_file() {
    TableChange change;
    if (table_change_begin(&change) != 0) return;
    std::string banana = item_record("Banana");
    item_place(banana, item_column_measure, "slice    ");
    table_change_put(&change, 1, banana.c_str());
    table_change_put(&change, 0, item_record("Cherry").c_str());
    std::string extension = side_line(item_record("Date"), "Date, dried", fields({"8.0"})).substr(side_column_plain_name);
    table_change_put_added(&change, 2, item_record("Date").c_str(), extension.c_str());
    table_change_commit(&change);
    table_change_end(&change);
}

std::vector<char> disk_bytes(const char* name) {
    std::vector<unsigned char> bytes = read_file(name);
    return std::vector<char>(bytes.begin(), bytes.end());
}

TEST(SideFile, AChangeKeepsItInStepAtEveryKill) {
    kill_at_every_step(make_side_table, change_with_side_file, [](bool whole) {
        std::vector<char> table = disk_bytes("items.asc");
        SideFileLoad load = side_file_read(disk_bytes("itemsext.asc"), true, table);
        ASSERT_EQ(load.state, side_file_loaded);
        // Each line's key is its record's name: both old or both new.
        std::vector<char> side = disk_bytes("itemsext.asc");
        for (int record = 0; record < 3; ++record)
            EXPECT_EQ(std::string(side.data() + record * side_line_length, side_key_length),
                      std::string(table.data() + record * item_line_length, side_key_length))
                << record;
        EXPECT_EQ(load.foods[1].plain_name, "Banana, raw");
        EXPECT_EQ(load.foods[1].values[side_sugars], 122);
        EXPECT_EQ(load.foods[0].plain_name, "Apple, raw");
        EXPECT_EQ(load.foods[0].values[side_fibre], 24);
        if (whole) {
            EXPECT_EQ(load.foods[2].plain_name, "Date, dried");
            EXPECT_EQ(load.foods[2].values[side_fibre], 80);
        }
    });
}

// A change that leaves every line of the side file as it was (a new measure for Banana) does not write that
// file: its bytes, inode and modification time stay, and only items.asc and the journal are synced.
TEST(SideFile, AChangeThatLeavesItsLinesAsTheyWereDoesNotWriteIt) {
    make_side_table();
    struct stat before;
    ASSERT_EQ(stat("itemsext.asc", &before), 0);
    const std::vector<char> side = disk_bytes("itemsext.asc");
    TableChange change;
    ASSERT_EQ(table_change_begin(&change), 0);
    std::string banana = item_record("Banana");
    item_place(banana, item_column_measure, "slice    ");
    ASSERT_EQ(table_change_put(&change, 1, banana.c_str()), 0);
    ASSERT_EQ(table_change_commit(&change), 0);
    table_change_end(&change);
    struct stat after;
    ASSERT_EQ(stat("itemsext.asc", &after), 0);
    EXPECT_EQ(disk_bytes("itemsext.asc"), side);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(disk_bytes("items.asc").size(), item_table(side_records()).size());
}

TEST(SideFile, ARowNotOfItsRecordIsMadeBlankAndUnknown) {
    const std::string apple = item_record("Apple");
    const std::string cherry = item_record("Cherry");
    const std::string apple_line = side_line(apple, "Apple, raw", fields({"2.4"}));
    char row[side_row_length];
    side_row_for(cherry.c_str(), apple.c_str(), apple_line.c_str(), row);
    EXPECT_EQ(std::string(row, side_row_length), side_line(cherry, "Apple, raw", fields({"2.4"})).substr(0, 141));
    // The line was another food's: nothing of it is kept.
    side_row_for(cherry.c_str(), item_record("Banana").c_str(), apple_line.c_str(), row);
    EXPECT_EQ(std::string(row, side_row_length), side_line(cherry, "", fields()).substr(0, 141));
    // An added food: its extension when it is of the form, else blank and unknown.
    std::string extension = side_line(cherry, "Cherry, sweet", fields({"2.1"})).substr(side_column_plain_name, 120);
    side_row_added(cherry.c_str(), extension.c_str(), row);
    EXPECT_EQ(std::string(row, side_row_length), side_line(cherry, "Cherry, sweet", fields({"2.1"})).substr(0, 141));
    extension[50] = 'x';  // in the first field
    side_row_added(cherry.c_str(), extension.c_str(), row);
    EXPECT_EQ(std::string(row, side_row_length), side_line(cherry, "", fields()).substr(0, 141));
}

TEST(SideFile, AMissingSideFileStaysMissing) {
    make_side_table();
    ASSERT_EQ(std::remove("itemsext.asc"), 0);
    change_with_side_file();
    EXPECT_FALSE(file_exists("itemsext.asc"));
    EXPECT_NE(read_file("items.asc"), std::vector<unsigned char>());
    SideFileLoad load = side_file_load(disk_bytes("items.asc"));
    EXPECT_EQ(load.state, side_file_missing);
    EXPECT_EQ(load.foods.size(), 3u);
}

}  // namespace

// A recipe food's plain name and values as its row writes them: read back as given, a value too large for
// its field and one not known both unknown, never cut to another figure.
TEST(SideFile, AnExtensionOfValuesReadsBackAsGiven) {
    SideFood food;
    food.plain_name = "Pancake batter\x01";
    for (int i = 0; i < side_value_count; ++i) {
        food.known[i] = true;
        food.values[i] = 10 * i + 5;
    }
    food.known[side_sugars] = false;
    food.values[side_sodium] = 123456789;  // nine digits: more than the field holds
    char extension[side_extension_length];
    side_extension_of(food, extension);
    const std::vector<std::string> records = item_records({"BATTER"}, 0);
    char row[side_row_length];
    side_row_added(records[0].c_str(), extension, row);
    ASSERT_TRUE(side_row_valid(row));
    std::string line(row, side_row_length);
    line += "\r\n";
    std::string table;
    for (const std::string& record : records) table += record + "\r\n";
    SideFileLoad load = side_file_read(std::vector<char>(line.begin(), line.end()), true,
                                       std::vector<char>(table.begin(), table.end()));
    ASSERT_EQ(load.state, side_file_loaded);
    const SideFood& back = load.foods[0];
    EXPECT_EQ(back.plain_name, "Pancake batter");
    for (int i = 0; i < side_value_count; ++i) {
        SCOPED_TRACE(i);
        bool expected = i != side_sugars && i != side_sodium;
        EXPECT_EQ(back.known[i], expected);
        if (expected) {
            EXPECT_EQ(back.values[i], 10 * i + 5);
        }
    }
}
