// Checks the shipped food table in data/: record layout, index order, names, number fields, lookups
// through the program's own index code, and the index a rebuild gives.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "support/workdir.h"
#include "nutrition/exchange_units.h"
#include "tools/reindex/reindex.h"

#include "data/shipped_files.h"

namespace {

constexpr int table_records = shipped_table_records;
constexpr int record_width = 100;
constexpr int record_stride = shipped_record_stride;
constexpr int index_entry_width = 6;


struct ShippedTable {
    std::vector<std::string> records;
    std::vector<std::string> index_keys;
    std::vector<uint16_t> index_records;
};

const ShippedTable& shipped_table() {
    static const ShippedTable table = [] {
        ShippedTable loaded;
        std::string items = shipped_file_bytes("data/items.asc");
        for (size_t at = 0; at + record_width <= items.size(); at += record_stride) {
            loaded.records.push_back(items.substr(at, record_width));
        }
        std::string index = shipped_file_bytes("data/itemsptr.dat");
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
    std::string items = shipped_file_bytes("data/items.asc");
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
                              static_cast<float>(values[5]) / 100.0f};
        ASSERT_TRUE(exchange_units_from_values(exchange_values_original, work, code.c_str(), results)) << name << " group " << code;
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

std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// The values of a record's four-character number field, in hundredths (0 when it does not read).
int64_t value_of(const std::string& record, int start) {
    int64_t hundredths = 0;
    return read_hundredths(field(record, start, 4), hundredths) ? hundredths : 0;
}

bool all_units_zero(const std::string& record) {
    for (int group = 0; group < exchange_unit_groups; ++group) {
        if (value_of(record, 65 + 5 * group) != 0) return false;
    }
    return true;
}

// A name's first part taken as a singular, so that BEAN and BEANS count as one head.
std::string head_word(const std::string& name) {
    std::string head = trimmed(name).substr(0, trimmed(name).find(','));
    for (const auto& ending : {std::make_pair("IES", "Y"), std::make_pair("OES", "O"), std::make_pair("S", "")}) {
        size_t length = std::strlen(ending.first);
        if (head.size() > length && head.compare(head.size() - length, length, ending.first) == 0)
            return head.substr(0, head.size() - length) + ending.second;
    }
    return head;
}

// The shipped files copied into a working directory of their own, looked up with the program's own
// index and item file code.
class ShippedTableLookup : public ::testing::Test {
protected:
    void SetUp() override {
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        ASSERT_TRUE(copy_into_work_dir(shipped_file("items.asc"), "items.asc"));
        ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsptr.dat"), "itemsptr.dat"));
        ASSERT_EQ(open_item_file(), 0);
    }
    void TearDown() override { close_item_file(); }

    // The trimmed name of the food that typing `typed` finds, or "" when nothing is found.
    std::string found_by(const std::string& typed) {
        int16_t position = index_lookup(typed.c_str());
        if (position < 0 || find_item(typed.c_str(), position) != 0) return "";
        return trimmed(current_item.name);
    }
};

TEST_F(ShippedTableLookup, TheIndexLoadsWholeAndInOrder) {
    EXPECT_EQ(read_file("itemsptr.dat").size(), static_cast<size_t>(table_records * index_entry_bytes));
    ASSERT_EQ(load_index(), 0);
    ASSERT_EQ(index_count, table_records - 1);
    EXPECT_TRUE(index_in_order);
    for (int i = 1; i <= index_count; ++i) {
        EXPECT_LE(index_key_compare(index_keys[i - 1], index_keys[i], 4), 0) << i;
    }
}

TEST_F(ShippedTableLookup, EveryFoodIsFoundByItsOwnTrimmedName) {
    int foods = 0;
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        ++foods;
        std::string name = trimmed(record.substr(0, item_name_length));
        SCOPED_TRACE(name);
        int16_t position = index_lookup(name.c_str());
        ASSERT_GE(position, 0);
        ASSERT_EQ(find_item(name.c_str(), position), 0);
        MealEntry expected;
        std::string text = record;
        text[item_column_filler] = '\0';
        item_record_to_entry(text.c_str(), &expected);
        EXPECT_EQ(entry_fields(current_item), entry_fields(expected));
    }
    EXPECT_GE(foods, 2500);
}

TEST_F(ShippedTableLookup, EverydayWordsFindTheFoodADietitianMeans) {
    const struct {
        const char* typed;
        const char* found;
    } lookups[] = {
        {"APPLE", "APPLES,RAW,W/SKIN"}, {"MILK", "MILK,WHL"}, {"EGG", "EGG,WHL,RAW"},
        {"BANANA", "BANANAS,RAW"}, {"BUTTER", "BUTTER"}, {"CHEESE", "CHEESE,CHEDDAR"},
        {"CARROT", "CARROTS,RAW"}, {"TEA", "TEA,BLACK,BREWED"}, {"BREAD", "BREAD,WHT"},
        {"BAGEL", "BAGELS,PLN"}, {"OIL", "OIL,CANOLA"}, {"SUGAR", "SUGAR,GRANULATED"},
        {"TOFU", "TOFU,FIRM"}, {"TUNA", "TUNA,LT,IN WATER"}, {"RICE", "RICE,WHT,REG,CKD"},
        {"TOMATO", "TOMATOES,RED,RAW"}, {"SPAGHETTI", "SPAGHETTI,CKD"}, {"COFFEE", "COFFEE"},
        {"YOGURT", "YOGURT,PLN,WHL"}, {"FISH", "FISH STICKS,FRZ"},
        // meat, fish and potatoes are planned cooked
        {"CHICKEN", "CHICKEN,MEAT,RSTD"}, {"TURKEY", "TURKEY,MEAT,RSTD"}, {"BEEF", "BEEF,CKD"},
        {"PORK", "PORK,CKD"}, {"HAM", "HAM,WHL,RSTD"}, {"SHRIMP", "SHRIMP,CKD"},
        {"POTATO", "POTATOES,BKD"}, {"SALMON", "SALMON,ATL,FARM,CKD"},
        // the everyday form of a bare word
        {"PIE", "PIE,APPLE"}, {"CAKE", "CAKE,YEL,W/VAN"}, {"COOKIE", "COOKIES,CHOC,REG"},
        {"CANDY", "CANDY,HARD"}, {"CHOCOLATE", "CHOCOLATE,MILK"}, {"MUFFIN", "MUFFIN,BLUEB"},
        {"SODA", "SODA,LEMON-LIME"}, {"COLA", "COLA"}, {"JUICE", "JUICE,APPLE&GRAPE"}, {"ORANGE JUICE", "ORANGE JUICE,RAW"},
        {"SOUP", "SOUP,CHKN NOODLE"}, {"PIZZA", "PIZZA,CHS,FRZ,CKD"}, {"SANDWICH", "SANDWICH,HAM&CHS"},
        {"CEREAL", "CEREAL,WHL-WHT HOT"}, {"OATMEAL", "OATMEAL,W/WATER"}, {"ICE CREAM", "ICE CREAM,VAN"},
        {"ROLL", "ROLLS,DINNER,PLN"}, {"CRACKERS", "CRACKERS,SALTINES"}, {"CORN", "CORN,SWT,YEL,BLD"},
        {"PEAS", "PEAS,GREEN,BLD"}, {"SALAD", "SALAD,VEG,TOSSED"}, {"DRESSING", "DRESSING,RANCH,REG"},
        {"NUTS", "NUTS,MIXED,W/PNUTS"}, {"NOODLES", "NOODLES,EGG,CKD"}, {"LAMB", "LAMB,CKD"},
        {"JAM", "JAM"}, {"HONEY", "HONEY"}, {"MARGARINE", "MARGARINE,REG"}, {"MAYONNAISE", "MAYONNAISE"},
        {"KETCHUP", "KETCHUP"}, {"LETTUCE", "LETTUCE,ICEBERG,RAW"}, {"ORANGE", "ORANGES,RAW"},
        {"GRAPES", "GRAPES,RED OR GREEN"}, {"PASTA", "PASTA,PLN,CKD"}, {"WATER", "WATER,TAP,DRINKING"},
        // the regular form before the special one
        {"COLA,DECAF", "COLA,DECAF"}, {"BEER", "BEER"}, {"PEANUT BUTTER", "PEANUT BUTTER"},
        {"BEANS", "BEANS,WHT,BLD"}, {"LENTILS", "LENTILS,BLD"}, {"SOUR CREAM", "SOUR CREAM"},
        {"CHEESEBURGER", "CHEESEBURGER,PLN"}, {"PEANUTS", "PEANUTS,DRY-ROASTED"}, {"WINE", "WINE"},
        // a name that begins another food's name finds its own food
        {"POTATOES,BKD", "POTATOES,BKD"}, {"PIE,APPLE", "PIE,APPLE"},
        // everyday foods added beyond the kinds' quotas, and the soy milk and deli ham already there
        {"CREAMER", "CREAMER"}, {"TURKEY,DELI", "TURKEY,DELI"}, {"SOYMILK,ORIG", "SOYMILK,ORIG"},
        {"HAM,SLICED", "HAM,SLICED"}, {"REFRIED BEANS", "REFRIED BEANS"}, {"CORNBREAD", "CORNBREAD"},
        {"GELATIN,SUGAR", "GELATIN,SUGAR FREE"}, {"SOY SAUCE", "SOY SAUCE"}, {"CORN,ON", "CORN,ON THE COB"},
        // the plain biscuit before the fast-food ones
        {"BISCUIT", "BISCUIT,PLN,HOME"},
    };
    for (const auto& lookup : lookups) EXPECT_EQ(found_by(lookup.typed), lookup.found) << lookup.typed;
}

// The measure a food is planned in: ice cream by the cup, a drink mix by the powder for one drink, a
// chocolate bar by the full-size bar, soup as served and melons by the cup.
TEST_F(ShippedTableLookup, EverydayFoodsComeInTheMeasureTheyArePlannedIn) {
    const struct {
        const char* typed;
        const char* measure;
        const char* typical_serving;
        int grams;
    } measures[] = {
        {"ICE CREAM", "cup", ".5", 132}, {"LEMONADE,PDR", "serving", "1", 18},
        {"CHOCOLATE", "bar", "1", 44},   {"SOUP", "cup", "1", 248},
        {"MILK", "cup", "1", 244},       {"BUTTER", "tbsp", "1", 14},
        {"WATERMELON", "cup", "1", 154},
        // corn on the cob by the ear
        {"CORN,ON THE COB", "ear", "1", 63},
    };
    for (const auto& expected : measures) {
        SCOPED_TRACE(expected.typed);
        int16_t position = index_lookup(expected.typed);
        ASSERT_GE(position, 0);
        ASSERT_EQ(find_item(expected.typed, position), 0);
        EXPECT_EQ(trimmed(current_item.measure), expected.measure);
        EXPECT_EQ(trimmed(current_item.typical_serving), expected.typical_serving);
        EXPECT_EQ(current_item.grams, expected.grams);
    }
}

// reindex run in a copy of the shipped files, with the keys a user would press, writes the shipped
// index again byte for byte.
TEST_F(ShippedTableLookup, ReindexWritesTheShippedIndexAgain) {
    close_item_file();
    ASSERT_TRUE(write_file("keys", std::string("  ")));
    ASSERT_TRUE(write_file("itemsptr.dat", std::string("damaged")));
    std::fflush(stdout);
    int saved_input = dup(0);
    int saved_output = dup(1);
    int keys = open("keys", O_RDONLY);
    int output = open("reindex.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_TRUE(saved_input >= 0 && saved_output >= 0 && keys >= 0 && output >= 0);
    dup2(keys, 0);
    dup2(output, 1);
    reindex_run();
    std::fflush(stdout);
    dup2(saved_input, 0);
    dup2(saved_output, 1);
    for (int descriptor : {saved_input, saved_output, keys, output}) close(descriptor);

    std::vector<unsigned char> said = read_file("reindex.out");
    std::string text(said.begin(), said.end());
    EXPECT_NE(text.find("\nSorting...\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - std::strlen("\n\nAlldone...")), "\n\nAlldone...");
    EXPECT_TRUE(read_file("itemsptr.dat") == read_file(shipped_file("itemsptr.dat")));
}

// The same food is never in the table twice: two foods of one head whose records hold the same values
// are one food under two names. Foods of one nutrient alone (oils, spirits, waters) may share values.
TEST(ShippedTable, NoFoodIsThereTwiceUnderTwoNames) {
    std::map<std::pair<std::string, std::string>, std::string> seen;
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        int nutrients = 0;
        for (int start : {50, 55, 60}) nutrients += value_of(record, start) > 0 ? 1 : 0;
        if (nutrients <= 1) continue;
        std::string name = trimmed(field(record, 0, 20));
        auto key = std::make_pair(head_word(name), record.substr(20));
        auto [place, first] = seen.emplace(key, name);
        EXPECT_TRUE(first) << name << " holds the values of " << place->second;
    }
}

// A food of 20 calories or more shows some exchange units, unless its calories are mostly alcohol
// (spirits, wine): protein, fat and carbohydrate give under half of them.
TEST(ShippedTable, FoodsOfTwentyCaloriesOrMoreShowUnitsUnlessMostlyAlcohol) {
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        int64_t calories = value_of(record, 45);
        int64_t of_nutrients = 4 * value_of(record, 50) + 9 * value_of(record, 55) + 4 * value_of(record, 60);
        if (calories < 2000 || !all_units_zero(record)) continue;
        EXPECT_LT(2 * of_nutrients, calories) << field(record, 0, 20) << " shows no units";
    }
}

TEST(ShippedTable, EveryPrimaryGroupHoldsFortyFoods) {
    std::map<std::string, int> foods;
    for (const std::string& record : shipped_table().records) {
        if (!is_free(record)) ++foods[field(record, 95, 2)];
    }
    for (const char* code : {"MI", "VE", "FR", "BR", "ME", "FA"}) EXPECT_GE(foods[code], 40) << code;
}

// The shipped record of the food named `name` exactly, or "" when there is none.
std::string shipped_record(const std::string& name) {
    for (const std::string& record : shipped_table().records) {
        if (trimmed(field(record, 0, 20)) == name) return record;
    }
    return "";
}

// Textbook portions as a menu counts them (the quantity times the units of one measure) come to the units
// the exchange lists give them, within 0.2 of a unit, and to no unit of a group the food does not belong
// to. A value of -1 says only that the food has units of that group; `own_fat` allows the food's own
// few grams of fat as a little Fat.
TEST(ShippedTable, TextbookPortionsComeToTheirExchangeUnits) {
    constexpr double some = -1;
    const struct {
        const char* food;
        double quantity;  // measures of the food's record
        double units[exchange_unit_groups];  // milk, vegetable, fruit, bread, meat, fat
        bool own_fat;
    } portions[] = {
        {"BREAD,WHT", 1, {0, 0, 0, 1, 0, 0}, true},
        // A slice holds 11.6 g of carbohydrate, not the list's 15.
        {"BREAD,WHL-WHT", 1, {0, 0, 0, 0.8, 0, 0}, true},
        {"RICE,WHT,REG,CKD", 1.0 / 3, {0, 0, 0, 1, 0, 0}, false},
        {"CORN FLAKES", 0.75, {0, 0, 0, 1.2, 0, 0}, false},
        {"POTATOES,BKD", 1, {0, 0, 0, 2.4, 0, 0}, false},
        {"BEANS,KIDNEY,BLD", 0.5, {0, 0, 0, 1.3, 0.7, 0}, false},
        {"MILK,NONFAT", 1, {1, 0, 0, 0, 0, 0}, false},
        {"BROCCOLI,BLD", 0.5, {0, 1, 0, 0, 0, 0}, true},
        // Half a cup holds 6.4 g of carbohydrate, not the list's 5.
        {"CARROTS,BLD", 0.5, {0, 1.3, 0, 0, 0, 0}, true},
        {"CHICKEN,BRST,RSTD", 1, {0, 0, 0, 0, 1.2, 0}, false},
        {"EGG,WHL,RAW", 1, {0, 0, 0, 0, 0.9, 0.4}, false},
        {"PEANUT BUTTER", 1, {0, 0, 0, 0, some, some}, false},
        {"OIL,CANOLA", 1.0 / 3, {0, 0, 0, 0, 0, 0.9}, false},
        {"ALMONDS", 6.0 / 22, {0, 0, 0, 0, 0, some}, false},
        {"CHICKEN SANDWICH", 1, {0, 0, 0, some, some, some}, false},
        {"HAMBURGER,PLN", 1, {0, 0, 0, some, some, some}, false},
        {"CHEESE,CRM,LF", 1.0 / 16, {0, 0, 0, 0, 0, some}, false},
        {"SALAD,VEG,TOSSED", 1, {0, some, 0, 0, 0, 0}, false},
    };
    for (const auto& portion : portions) {
        std::string record = shipped_record(portion.food);
        ASSERT_FALSE(record.empty()) << portion.food;
        for (int group = 0; group < exchange_unit_groups; ++group) {
            SCOPED_TRACE(std::string(portion.food) + " group " + std::to_string(group));
            double units = portion.quantity * static_cast<double>(value_of(record, 65 + 5 * group)) / 100.0;
            double expected = portion.units[group];
            if (expected == some) {
                EXPECT_GT(units, 0.0);
            } else if (expected == 0 && portion.own_fat && group == exchange_unit_fat) {
                EXPECT_LE(units, 0.2);
            } else if (expected == 0) {
                EXPECT_EQ(units, 0.0);
            } else {
                EXPECT_NEAR(units, expected, 0.2);
            }
        }
    }
}

// Carbohydrate that a bread, vegetable, meat or fat does not count in its own group counts as bread, never
// as fruit; a fat's protein and carbohydrate never count as vegetable.
TEST(ShippedTable, OnlyFruitsCountAsFruitAndNoFatAsVegetable) {
    for (const std::string& record : shipped_table().records) {
        if (is_free(record)) continue;
        std::string group = field(record, 95, 2);
        if (group != "FR" && group != "MI") {
            EXPECT_EQ(value_of(record, 65 + 5 * exchange_unit_fruit), 0) << field(record, 0, 20) << group;
        }
        if (group == "FA") {
            EXPECT_EQ(value_of(record, 65 + 5 * exchange_unit_vegetable), 0) << field(record, 0, 20);
        }
    }
}

// Dry beans, peas and lentils count as bread first, as the exchange lists count them.
TEST(ShippedTable, DryBeansAndLentilsShowBreadUnits) {
    int checked = 0;
    for (const std::string& record : shipped_table().records) {
        std::string head = head_word(field(record, 0, 20));
        if (head != "BEAN" && head != "LENTIL" && head != "CHICKPEA" && head != "BLACKEYE PEA") continue;
        ++checked;
        EXPECT_EQ(field(record, 95, 2), "BR") << field(record, 0, 20);
        EXPECT_GT(value_of(record, 80), 0) << field(record, 0, 20) << " shows no bread units";
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
