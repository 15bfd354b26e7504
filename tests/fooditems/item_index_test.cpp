// The item index: lookup, the record search behind find_item and look_up_food, repositioning and writing
// the index.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "fooditems/item_record.h"
#include "fooditems/table_change.h"
#include "fooditems/screen/item_messages_screen.h"
#include "platform/headless/headless.h"
#include "support/workdir.h"

namespace {

// Writes items.asc and an index in record order, and opens the table.
void make_table(const std::vector<std::string>& records) { ASSERT_TRUE(make_open_table(records)); }

std::string trimmed(const char* text) {
    std::string value = text;
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

// The in-memory index as "KEY:record" items, for comparing whole orders.
std::vector<std::string> index_order() {
    std::vector<std::string> order;
    for (int i = 0; i <= index_count; ++i)
        order.push_back(std::string(index_keys[i], 4) + ":" + std::to_string(index_records[i]));
    return order;
}

const std::vector<std::string> small_foods = {"Apple", "Apple pie", "Banana", "Bread, white", "Butter", "Carrot"};

struct LookupCase {
    const char* name;
    int position;       // what index_lookup returns
    const char* found;  // the food find_item then finds, or nullptr
};

TEST(ItemLookup, FindsTheScanStartAndTheFoodItBegins) {
    const LookupCase cases[] = {
        {"AAA", -1, nullptr},            // below every key: nothing to read
        {"Apple", 0, "Apple"},           // the key of position 0
        {"apple", 0, "Apple"},           // letters in any case
        {"APPLE P", 0, "Apple pie"},     // the longer name of the same run
        {"Ban", 1, "Banana"},            // fewer than four characters
        {"bread, w", 2, "Bread, white"},
        {"Butter", 3, "Butter"},
        {"Carrot", 4, "Carrot"},         // the last food
        {"Bx", 4, nullptr},              // between keys: the next key is above, nothing found
        {"Zucchini", 5, nullptr},        // above every food, below the free records
        {"~~~~", 5, nullptr},            // the first free record's place: a free record is no food
        {"", -1, nullptr},               // an empty name compares its NUL
    };
    make_table(item_records(small_foods, 2));
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        int16_t position = index_lookup(c.name);
        EXPECT_EQ(position, c.position);
        int found = position < 0 ? -1 : find_item(c.name, position);
        if (c.found) {
            ASSERT_EQ(found, 0);
            EXPECT_EQ(trimmed(current_item.name), c.found);
        } else {
            EXPECT_EQ(found, -1);
        }
        // The look-up by name alone finds the same food.
        std::optional<MealEntry> food = look_up_food(c.name);
        ASSERT_EQ(food.has_value(), c.found != nullptr);
        if (food) {
            EXPECT_EQ(trimmed(food->name), c.found);
        }
    }
    EXPECT_EQ(index_count, 7);
    EXPECT_FALSE(look_up_food("   "));  // a blank name names no food
}

// Where the lookup answers 0 both for a match at 0 and at 1, the first key not below a text tells them apart.
TEST(ItemLookup, TheFirstKeyNotBelowATextAndTheEntryOfARecord) {
    make_table(item_records(small_foods, 2));  // Apple, Apple pie, Banana, Bread, white, Butter, Carrot
    const struct {
        const char* text;
        int position;
    } cases[] = {
        {"AAA", 0}, {"apple", 0}, {"APPM", 2}, {"Ban", 2}, {"Bu", 4}, {"Zucchini", 6}, {"~~~~", 6}, {"\x7F", 8},
    };
    index_lookup("A");
    for (const auto& c : cases) EXPECT_EQ(index_first_not_below(c.text), c.position) << c.text;
    reposition_index_entry(0, "Zucc");  // Apple, record 0, now stands before the free records
    EXPECT_EQ(index_position_of_record(0), 5);
    EXPECT_EQ(index_position_of_record(1), 0);
    EXPECT_EQ(index_position_of_record(7), 7);
    EXPECT_EQ(index_position_of_record(8), -1);
}

TEST(ItemLookup, FullIndexWithoutFreeEntries) {
    std::vector<std::string> names;
    for (int i = 0; i < index_capacity; ++i) names.push_back(item_code(i) + " food " + std::to_string(i));
    make_table(item_records(names, 0));

    EXPECT_EQ(index_lookup("~~~~"), -1);
    EXPECT_EQ(index_first_free(), -1);

    const std::string last = names.back();
    int16_t position = index_lookup(last.c_str());
    EXPECT_EQ(position, index_capacity - 2);
    ASSERT_EQ(find_item(last.c_str(), position), 0);
    EXPECT_EQ(trimmed(current_item.name), last);
    EXPECT_EQ(index_count, index_capacity - 1);
}

TEST(ItemLookup, MissingIndexFindsNothingAndLoadsOnALaterLookup) {
    make_table(item_records(small_foods, 0));
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    EXPECT_EQ(index_lookup("Apple"), -1);
    EXPECT_FALSE(index_loaded);
    EXPECT_EQ(index_count, 0);

    ASSERT_TRUE(write_file("ITEMSPTR.DAT", index_in_record_order(item_records(small_foods, 0))));
    EXPECT_EQ(index_lookup("Banana"), 1);
    EXPECT_TRUE(index_loaded);
}

TEST(ItemLookup, LoadKeepsAtMost5000EntriesAndDropsAPartialOne) {
    forget_index();
    ASSERT_FALSE(make_work_dir().empty());
    std::vector<std::pair<std::string, uint16_t>> entries;
    for (int i = 0; i < index_capacity + 5; ++i) entries.emplace_back(item_code(i), static_cast<uint16_t>(i));
    ASSERT_TRUE(write_file("itemsptr.dat", index_bytes(entries)));
    ASSERT_EQ(load_index(), 0);
    EXPECT_EQ(index_count, index_capacity - 1);
    EXPECT_EQ(index_records[index_capacity - 1], index_capacity - 1);

    forget_index();
    std::string bytes = index_bytes({{"APPL", 0}, {"BANA", 0x0102}}) + "CARR";
    ASSERT_TRUE(write_file("itemsptr.dat", bytes));
    ASSERT_EQ(load_index(), 0);
    EXPECT_EQ(index_count, 1);
    EXPECT_EQ(index_records[1], 0x0102);
}

// The lookup as a scan of every key from the first finds it: the position before the first key not below
// the name's first characters.
int16_t scanned_lookup(const std::string& name) {
    int length = static_cast<int>(std::min<size_t>(std::max<size_t>(name.size(), 1), 4));
    for (int i = 0; i <= index_count; ++i) {
        int order = index_key_compare(index_keys[i], name.c_str(), length);
        if (order < 0) continue;
        if (i == 0) return order == 0 ? 0 : -1;
        return static_cast<int16_t>(i - 1);
    }
    return -1;
}

TEST(ItemLookup, FindsWhatAScanOfEveryKeyFindsInAnIndexInOrderOrNot) {
    std::mt19937 random(5);
    const char letters[] = "aAbBcC ~";
    auto random_text = [&](size_t length) {
        if (random() % 8 == 0) return std::string("~~~~").substr(0, length);  // free records, often
        std::string text;
        for (size_t i = 0; i < length; ++i) text += letters[random() % 8];
        return text;
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> keys;
        for (int i = 0, n = 1 + static_cast<int>(random() % 300); i < n; ++i) keys.push_back(random_text(4));
        bool sorted = round % 4 != 3;
        if (sorted)
            std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
                return index_key_compare(a.c_str(), b.c_str(), 4) < 0;
            });
        std::vector<std::pair<std::string, uint16_t>> entries;
        for (size_t i = 0; i < keys.size(); ++i) entries.emplace_back(keys[i], static_cast<uint16_t>(i));
        ASSERT_TRUE(write_file("itemsptr.dat", index_bytes(entries)));
        ASSERT_EQ(load_index(), 0);
        if (sorted) {
            EXPECT_TRUE(index_in_order);
        }
        for (int step = 0; step < 200; ++step) {
            std::string name = random_text(1 + random() % 5);
            ASSERT_EQ(index_lookup(name.c_str()), scanned_lookup(name)) << name;
            int16_t first_free = -1;
            for (int i = index_count; i >= 0; --i)
                if (std::memcmp(index_keys[i], "~~~~", 4) == 0) first_free = static_cast<int16_t>(i);
            ASSERT_EQ(index_first_free(), first_free);
            // Renaming keeps an index in order, and the lookups agreeing.
            if (step % 10 == 0) {
                reposition_index_entry(static_cast<int16_t>(random() % keys.size()), random_text(4).c_str());
                if (sorted) {
                    ASSERT_TRUE(index_in_order);
                }
            }
        }
    }
}

TEST(ItemRecords, ATableCutShortIsRefusedAndAnIndexBeyondTheTableIsMadeAgain) {
    // Entry 2 names record 9 of a 4-record table.
    std::vector<std::string> records = item_records({"Apple", "Banana", "Cherry", "Date"}, 0);
    std::string table = item_table(records);
    forget_index();
    item_messages_use_screen();
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("items.asc", table.substr(0, 3 * item_line_length + 40)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_bytes({{"APPL", 0}, {"BANA", 1}, {"CHER", 9}, {"DATE", 3}})));
    // The last record lost its second half: nothing of the table is read as foods.
    EXPECT_EQ(open_item_file(), -1);
    EXPECT_EQ(index_lookup("Banana"), -1);
    EXPECT_EQ(trimmed(screen_text(24, 1, 79).c_str()), "items.asc: line 4 is cut short; nothing changed.");

    // Whole again, the index out of step is made again from the table, and every food is found.
    ASSERT_TRUE(write_file("items.asc", table));
    ASSERT_EQ(open_item_file(), 0);
    for (const char* name : {"Apple", "Banana", "Cherry", "Date"}) {
        ASSERT_EQ(find_item(name, index_lookup(name)), 0) << name;
        EXPECT_EQ(trimmed(current_item.name), name);
    }
    EXPECT_EQ(trimmed(screen_text(24, 1, 79).c_str()), "Item index did not match items.asc: made again from the table.");
    // A record's name is never written where no record is.
    EXPECT_EQ(write_item_record(item_file, 9, item_record("Fig").c_str()), -1);
    close_item_file();
}

TEST(ItemRecords, ATableSpoiltAfterItWasFoundWholeIsRefusedAtTheNextOpen) {
    std::vector<std::string> records = item_records({"Apple", "Banana", "Cherry", "Date"}, 0);
    std::string table = item_table(records);
    forget_index();
    item_messages_use_screen();
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    ASSERT_TRUE(write_file("items.asc", table));
    ASSERT_EQ(open_item_file(), 0);
    ASSERT_EQ(open_item_file(), 0);
    // Of the same size, put in place by another program: a new file, not the one found whole.
    std::string spoilt = table;
    spoilt[item_line_length + 5] = '\x01';
    ASSERT_TRUE(write_file("items.new", spoilt));
    ASSERT_EQ(std::rename("items.new", "items.asc"), 0);
    EXPECT_EQ(open_item_file(), -1);
    EXPECT_EQ(trimmed(screen_text(24, 1, 79).c_str()), "items.asc: line 2 holds a control character; nothing changed.");
    // Mended, it opens again.
    ASSERT_TRUE(write_file("items.new", table));
    ASSERT_EQ(std::rename("items.new", "items.asc"), 0);
    EXPECT_EQ(open_item_file(), 0);
    close_item_file();
}

TEST(ItemRecords, ClosedTableReadsNothing) {
    make_table(item_records(small_foods, 0));
    close_item_file();
    EXPECT_EQ(find_item("Apple", index_lookup("Apple")), -1);
    char name[20] = "left over";
    read_item_name(name, 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(find_item("Apple", -1), -1);
}

struct RepositionCase {
    const char* what;
    int position;
    const char* key;
    std::vector<std::string> order;
};

TEST(IndexReposition, MovesTheEntryToItsSortedPlace) {
    const RepositionCase cases[] = {
        {"a free record named: moves up", 4, "BEAN",
         {"Appl:0", "Bana:1", "BEAN:4", "Carr:2", "Date:3", "~~~~:5"}},
        {"the first food renamed: moves down", 0, "EGGS",
         {"Bana:1", "Carr:2", "Date:3", "EGGS:0", "~~~~:4", "~~~~:5"}},
        {"to the top end", 3, "AAAA", {"AAAA:3", "Appl:0", "Bana:1", "Carr:2", "~~~~:4", "~~~~:5"}},
        {"the last free record to the top", 5, "AAAA",
         {"AAAA:5", "Appl:0", "Bana:1", "Carr:2", "Date:3", "~~~~:4"}},
        {"to the bottom end", 1, "~~~~", {"Appl:0", "Carr:2", "Date:3", "~~~~:1", "~~~~:4", "~~~~:5"}},
        {"deleted: among the free records", 0, "~~~~",
         {"Bana:1", "Carr:2", "Date:3", "~~~~:0", "~~~~:4", "~~~~:5"}},
        {"same key: nothing moves", 2, "carr", {"Appl:0", "Bana:1", "carr:2", "Date:3", "~~~~:4", "~~~~:5"}},
        {"equal to the first key", 3, "APPL", {"Appl:0", "APPL:3", "Bana:1", "Carr:2", "~~~~:4", "~~~~:5"}},
    };
    for (const RepositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        make_table(item_records({"Apple", "Banana", "Carrot", "Date"}, 2));
        ASSERT_EQ(index_lookup("Apple"), 0);  // loads the index
        reposition_index_entry(static_cast<int16_t>(c.position), c.key);
        EXPECT_EQ(index_order(), c.order);
    }
}

TEST(IndexReposition, FullIndexRenamedPastEveryKeyGoesLast) {
    make_table(item_records({"Apple", "Banana", "Carrot"}, 0));
    ASSERT_EQ(index_lookup("Banana"), 0);
    reposition_index_entry(0, "ZUCC");
    EXPECT_EQ(index_order(), (std::vector<std::string>{"Bana:1", "Carr:2", "ZUCC:0"}));
    reposition_index_entry(2, "AAAA");
    EXPECT_EQ(index_order(), (std::vector<std::string>{"AAAA:0", "Bana:1", "Carr:2"}));
    reposition_index_entry(3, "ZZZZ");  // no such position: nothing changes
    reposition_index_entry(-1, "ZZZZ");
    EXPECT_EQ(index_order(), (std::vector<std::string>{"AAAA:0", "Bana:1", "Carr:2"}));
}

// A change of one record through the table change: the new index written whole, or nothing at all.
int16_t change_record(uint16_t record, const std::string& name) {
    TableChange change;
    if (table_change_begin(&change) != 0) return -1;
    int16_t result = table_change_put(&change, record, item_record(name).c_str());
    if (result == 0) result = table_change_commit(&change);
    table_change_end(&change);
    return result;
}

// The calories field of the food `name` as find_item reads it from the open table.
uint32_t calories_found(const char* name) {
    return find_item(name, index_lookup(name)) == 0 ? current_item.calories : 0u;
}

TEST(ItemRecords, AnOpenTableGivesWhatTheFileHoldsWhicheverProgramWroteIt) {
    std::vector<std::string> records = item_records({"Apple", "Banana", "Cherry"}, 1);
    make_table(records);
    ASSERT_EQ(load_index(), 0);
    ASSERT_EQ(open_item_file(), 0);
    // Opened as the program holds it, its records are read from the program's copy.
    EXPECT_TRUE(food_table.records_from_image);
    EXPECT_EQ(calories_found("Banana"), 15000u);

    // This program's change, made while the table is open, is found at once.
    ASSERT_EQ(change_record(3, "Date"), 0);
    EXPECT_EQ(calories_found("Date"), 15000u);
    char name[20];
    read_item_name(name, 3);
    EXPECT_EQ(trimmed(name), "Date");

    // Another program's change in place is found once the open table is looked at again, or opened again.
    item_place(records[1], item_column_calories, "  90");
    records[3] = item_record("Date");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    item_file_check_image(food_table);
    EXPECT_FALSE(food_table.records_from_image);
    EXPECT_EQ(calories_found("Banana"), 9000u);
    item_place(records[1], item_column_calories, "  95");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_EQ(open_item_file(), 0);
    EXPECT_EQ(calories_found("Banana"), 9500u);
    close_item_file();
    EXPECT_FALSE(food_table.records_from_image);
}

TEST(IndexWrite, WritesBackTheEntriesItHoldsWholeOrNotAtAll) {
    make_table(item_records({"Apple", "Banana"}, 2));
    ASSERT_EQ(change_record(2, "CARROT"), 0);

    std::vector<unsigned char> bytes = read_file("itemsptr.dat");
    EXPECT_EQ(index_entries(bytes), (std::vector<std::pair<std::string, uint16_t>>{
                                        {"Appl", 0}, {"Bana", 1}, {"CARR", 2}, {"~~~~", 3}}));
    // Nothing but the two tables is left in the directory.
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"items.asc", "itemsptr.dat"}));

    // A read-only index is left as it is, and so is the table.
    std::vector<unsigned char> table = read_file("items.asc");
    ASSERT_EQ(chmod("itemsptr.dat", 0444), 0);
    EXPECT_EQ(change_record(3, "Date"), -1);
    EXPECT_EQ(read_file("itemsptr.dat"), bytes);
    EXPECT_EQ(read_file("items.asc"), table);
    ASSERT_EQ(chmod("itemsptr.dat", 0644), 0);

    // Without an itemsptr.dat none is made.
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    EXPECT_EQ(change_record(3, "Date"), -1);
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"items.asc"}));
}

TEST(IndexWrite, EveryEntryOfTheFileUpTo5000IsReadAndWrittenBack) {
    for (size_t file_entries : {3000u, 3500u, 5000u}) {
        SCOPED_TRACE(file_entries);
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        // The index of a table of this many records, the index's keys as the records' names.
        std::vector<std::string> records;
        std::vector<std::pair<std::string, uint16_t>> entries;
        for (size_t i = 0; i < file_entries; ++i) {
            records.push_back(item_record(item_code(static_cast<int>(i)) + " "));
            entries.emplace_back(item_code(static_cast<int>(i)) + " ", i);
        }
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_bytes(entries)));
        ASSERT_EQ(index_lookup("AAA"), 0);
        EXPECT_EQ(index_count, static_cast<int>(file_entries) - 1);
        EXPECT_TRUE(index_in_order);
        std::string last = item_code(static_cast<int>(file_entries) - 1);
        EXPECT_EQ(index_lookup(last.c_str()), static_cast<int>(file_entries) - 2);
        // The last food renamed to sort first: every entry is written back, that one moved to the front.
        ASSERT_EQ(change_record(static_cast<uint16_t>(file_entries - 1), "AA"), 0);
        entries.insert(entries.begin(), {"AA  ", static_cast<uint16_t>(file_entries - 1)});
        entries.pop_back();
        EXPECT_EQ(index_entries(read_file("itemsptr.dat")), entries);
    }
}

TEST(IndexWrite, ReplacesAnIndexWhoseNameDiffersInCase) {
    make_table(item_records({"Apple"}, 1));
    ASSERT_EQ(std::rename("itemsptr.dat", "ITEMSPTR.DAT"), 0);
    ASSERT_EQ(change_record(1, "Banana"), 0);
    EXPECT_EQ(index_entries(read_file("ITEMSPTR.DAT")),
              (std::vector<std::pair<std::string, uint16_t>>{{"Appl", 0}, {"Bana", 1}}));
    EXPECT_FALSE(file_exists("itemsptr.dat"));
}

}  // namespace

TEST(ItemNames, WholeNamesCompareWithLettersFolded) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"APPLE", "apple", true},   {"Apple Pie", "APPLE PIE", true}, {"APPLE", "APPLES", false},
        {"APPLES", "APPLE", false}, {"", "", true},                   {"A1-b", "a1-B", true},
        {"APPLE ", "APPLE", false}, {"\xE9", "\xC9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(item_names_equal(c.a, c.b), c.equal) << c.a << " / " << c.b;
}
