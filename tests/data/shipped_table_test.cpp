// Checks the shipped food table in data/: record layout, index order, names and number fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tables/exchange_units.h"

#ifndef KORVALE_SOURCE_DIR
#define KORVALE_SOURCE_DIR "."
#endif

namespace {

constexpr int table_records = 3000;
constexpr int record_width = 100;
constexpr int record_stride = 102;
constexpr int index_entry_width = 6;

std::string file_bytes(const std::string& relative_path) {
    std::ifstream in(std::string(KORVALE_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ShippedTable {
    std::vector<std::string> records;
    std::vector<std::string> index_keys;
    std::vector<uint16_t> index_records;
};

const ShippedTable& shipped_table() {
    static const ShippedTable table = [] {
        ShippedTable loaded;
        std::string items = file_bytes("data/items.asc");
        for (size_t at = 0; at + record_width <= items.size(); at += record_stride) {
            loaded.records.push_back(items.substr(at, record_width));
        }
        std::string index = file_bytes("data/itemsptr.dat");
        for (size_t at = 0; at + index_entry_width <= index.size(); at += index_entry_width) {
            loaded.index_keys.push_back(index.substr(at, 4));
            loaded.index_records.push_back(static_cast<uint16_t>(
                static_cast<uint8_t>(index[at + 4]) | static_cast<uint8_t>(index[at + 5]) << 8));
        }
        return loaded;
    }();
    return table;
}

bool is_free(const std::string& record) { return record.compare(0, 4, "~~~~") == 0; }

std::string field(const std::string& record, int start, int width) {
    return record.substr(static_cast<size_t>(start), static_cast<size_t>(width));
}

// Reads a number field the way the system does: blanks skipped, whole part, then two decimals,
// further decimals ignored; false when anything but blanks follows the number, or nothing is there.
bool read_hundredths(const std::string& text, int64_t& hundredths) {
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    int64_t whole = 0;
    int digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        whole = whole * 10 + (text[at++] - '0');
        ++digits;
    }
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (int64_t scale : {10, 1}) {
            if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                fraction += scale * (text[at++] - '0');
                ++digits;
            }
        }
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    }
    while (at < text.size() && text[at] == ' ') ++at;
    hundredths = whole * 100 + fraction;
    return digits > 0 && at == text.size();
}

std::string index_order(const std::string& key) {
    std::string folded = key;
    for (char& ch : folded) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return folded;
}

TEST(ShippedTable, HasThreeThousandRecordsEndingInCrLf) {
    std::string items = file_bytes("data/items.asc");
    ASSERT_EQ(items.size(), static_cast<size_t>(table_records * record_stride));
    for (int number = 0; number < table_records; ++number) {
        size_t at = static_cast<size_t>(number) * record_stride;
        EXPECT_EQ(items.substr(at + record_width, 2), "\r\n") << "record " << number;
        std::string record = items.substr(at, record_width);
        for (char ch : record) {
            ASSERT_TRUE(ch >= ' ' && ch <= '~') << "record " << number << " holds byte " << int(ch);
        }
    }
}

TEST(ShippedTable, KeepsFoodsFirstAndEnoughFreeRecordsAfter) {
    const ShippedTable& table = shipped_table();
    ASSERT_EQ(table.records.size(), static_cast<size_t>(table_records));
    int foods = 0;
    while (foods < table_records && !is_free(table.records[foods])) ++foods;
    EXPECT_GE(foods, 2500);
    EXPECT_GE(table_records - foods, 300);
    for (int number = foods; number < table_records; ++number) {
        EXPECT_EQ(table.records[number], "~~~~" + std::string(record_width - 4, ' ')) << number;
    }
}

TEST(ShippedTable, IndexNamesEveryRecordOnceInKeyOrder) {
    const ShippedTable& table = shipped_table();
    ASSERT_EQ(table.index_keys.size(), static_cast<size_t>(table_records));
    std::vector<bool> named(table_records, false);
    for (int entry = 0; entry < table_records; ++entry) {
        uint16_t number = table.index_records[entry];
        ASSERT_LT(number, table_records);
        EXPECT_FALSE(named[number]) << "record " << number << " indexed twice";
        named[number] = true;
        EXPECT_EQ(table.index_keys[entry], table.records[number].substr(0, 4)) << "entry " << entry;
        if (entry > 0) {
            EXPECT_LE(index_order(table.index_keys[entry - 1]), index_order(table.index_keys[entry]))
                << "entry " << entry;
        }
    }
}

TEST(ShippedTable, NamesAreUpperCaseAndUniqueInNineteenCharacters) {
    std::set<std::string> names;
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        std::string name = field(record, 0, 19);
        EXPECT_NE(name[0], ' ');
        EXPECT_EQ(field(record, 19, 6), "      ") << name;
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }))
            << name;
        EXPECT_TRUE(names.insert(name).second) << "two foods named " << name;
    }
}

TEST(ShippedTable, NumberFieldsReadBackAndExchangeUnitsMatchTheComputation) {
    const struct {
        int start;
        int64_t most_hundredths;
    } number_fields[] = {{25, 999999}, {40, 999999}, {45, 65535}, {50, 999999}, {55, 999999}, {60, 999999}};
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        std::string name = field(record, 0, 20);
        int64_t values[6];
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(read_hundredths(field(record, number_fields[i].start, 4), values[i]))
                << name << " column " << number_fields[i].start;
            EXPECT_LE(values[i], number_fields[i].most_hundredths) << name;
        }
        EXPECT_GT(values[0], 0) << name << ": no serving";
        EXPECT_GT(values[1], 0) << name << ": no grams";
        EXPECT_EQ(values[1] % 100, 0) << name << ": grams must be whole";
        std::string measure = field(record, 30, 9);
        EXPECT_NE(measure[0], ' ') << name;
        EXPECT_EQ(measure.substr(7), "  ") << name << ": measure over 7 characters";
        for (int blank : {20, 21, 22, 23, 24, 29, 39, 44, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94, 97, 98, 99}) {
            EXPECT_EQ(record[blank], ' ') << name << " column " << blank;
        }

        std::string code = field(record, 95, 2);
        float results[exchange_unit_groups];
        ExchangeUnitWork work{static_cast<float>(values[3]) / 100.0f, static_cast<float>(values[4]) / 100.0f,
                              static_cast<float>(values[5]) / 100.0f, static_cast<float>(values[2]) / 100.0f};
        ASSERT_TRUE(exchange_units_from_values(work, code.c_str(), results)) << name << " group " << code;
        for (int group = 0; group < exchange_unit_groups; ++group) {
            char expected[exchange_unit_field_width + 1];
            format_exchange_unit(results[group], expected);
            std::string shown = field(record, 65 + 5 * group, 4);
            EXPECT_EQ(shown, expected) << name << " group " << group;
            int64_t units = 0;
            EXPECT_TRUE(read_hundredths(shown, units)) << name << " group " << group;
            EXPECT_LE(units, 65535) << name;
        }
    }
}

// Two foods the naming could not tell apart would end in clash numbers ("GRANOLA BARS,HAR 2"):
// a name ending in a blank and a number may have no namesake without it or with another number.
TEST(ShippedTable, NamesCarryNoClashNumbers) {
    std::set<std::string> names;
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        std::string name = field(record, 0, 19);
        names.insert(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    std::set<std::string> stems;
    for (const std::string& name : names) {
        size_t digits = name.find_last_not_of("0123456789");
        if (digits == std::string::npos || digits + 1 == name.size() || name[digits] != ' ') continue;
        std::string stem = name.substr(0, digits);
        EXPECT_EQ(names.count(stem), 0u) << name << " beside " << stem;
        EXPECT_TRUE(stems.insert(stem).second) << name << " shares its stem " << stem;
    }
}

// Looking a food up scans the index from the first key not below the typed text's first (up to
// four) characters and takes the first record whose name begins with the text.
std::string looked_up(const std::string& typed) {
    const ShippedTable& table = shipped_table();
    size_t key_length = std::min<size_t>(typed.size(), 4);
    std::string key = index_order(typed.substr(0, key_length));
    for (size_t entry = 0; entry < table.index_keys.size(); ++entry) {
        if (index_order(table.index_keys[entry].substr(0, key_length)) < key) continue;
        const std::string& record = table.records[table.index_records[entry]];
        if (record.compare(0, typed.size(), typed) == 0) return field(record, 0, 20);
    }
    return "";
}

TEST(ShippedTable, EverydayWordsFindThePlainFood) {
    const struct {
        const char* typed;
        const char* found;
    } lookups[] = {
        {"APPLE", "APPLES,RAW,W/SKIN"}, {"MILK", "MILK,WHOLE"}, {"EGG", "EGG,WHOLE,RAW"},
        {"BANANA", "BANANAS,RAW"}, {"BUTTER", "BUTTER"}, {"CHEESE", "CHEESE,CHEDDAR"},
        {"CARROT", "CARROTS,RAW"}, {"TEA", "TEA,BLACK,BREWED"}, {"BREAD", "BREAD,WHITE"},
        {"BAGEL", "BAGELS,PLAIN"}, {"OIL", "OIL,CANOLA"}, {"SUGAR", "SUGAR,GRANULATED"},
        {"TOFU", "TOFU,FIRM"}, {"PASTA", "PASTA,PLN,CKD"}, {"SALMON", "SALMON,ATL,FARM,RAW"},
        {"FISH", "FISH STICKS,FRZ"}, {"TUNA", "TUNA,LT,IN WATER"}, {"RICE", "RICE,WHT,REG,CKD"},
        {"POTATO", "POTATOES,RAW"}, {"TOMATO", "TOMATOES,RED,RAW"}, {"SPAGHETTI", "SPAGHETTI,CKD"},
        {"COFFEE", "COFFEE"}, {"CHICKEN", "CHICKEN,MEAT,RAW"}, {"YOGURT", "YOGURT,PLN,WHL"},
    };
    for (const auto& lookup : lookups) {
        std::string found = looked_up(lookup.typed);
        EXPECT_EQ(found.substr(0, found.find_last_not_of(' ') + 1), lookup.found) << lookup.typed;
    }
}

}  // namespace
