// Checks the shipped side file data/itemsext.asc against the shipped food table: one fixed-width line for
// each record, keyed by the record's name, the plain names, and the nutrients of a handful of foods against
// the USDA figures per 100 g scaled by the grams of their records' measure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/shipped_files.h"

namespace {

constexpr int table_records = shipped_table_records;
constexpr int record_stride = shipped_record_stride;
constexpr int key_width = 20;
constexpr int plain_name_start = 21;
constexpr int plain_name_width = 40;
constexpr int nutrients_start = 61;
constexpr int nutrient_count = 10;
constexpr int nutrient_width = 8;
constexpr int line_width = 141;
constexpr int line_stride = 143;
// Decimals of fibre, sugars, saturated fat, cholesterol, sodium, potassium, phosphorus, calcium, iron, folate.
constexpr int nutrient_decimals[nutrient_count] = {1, 1, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr double unknown = -1;

struct ShippedFiles {
    std::vector<std::string> records;  // items.asc, each record's 100 characters
    std::vector<std::string> lines;    // itemsext.asc, each line without its CR LF
};

const ShippedFiles& shipped() {
    static const ShippedFiles files = [] {
        ShippedFiles loaded;
        std::string items = shipped_file_bytes("data/items.asc");
        for (size_t at = 0; at + record_stride <= items.size(); at += record_stride)
            loaded.records.push_back(items.substr(at, record_stride - 2));
        std::string side = shipped_file_bytes("data/itemsext.asc");
        for (size_t at = 0; at + line_stride <= side.size(); at += line_stride)
            loaded.lines.push_back(side.substr(at, line_width));
        return loaded;
    }();
    return files;
}

bool is_free(const std::string& record) { return record.compare(0, 4, "~~~~") == 0; }

std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string nutrient_field(const std::string& line, int nutrient) {
    return line.substr(static_cast<size_t>(nutrients_start + nutrient * nutrient_width), nutrient_width);
}

// Whether the field is a number right-aligned in its 8 characters with exactly `decimals` decimals.
bool is_number_field(const std::string& field, int decimals) {
    size_t at = field.find_first_not_of(' ');
    if (at == std::string::npos) return false;
    std::string number = field.substr(at);
    size_t point = number.find('.');
    std::string whole = decimals == 0 ? number : number.substr(0, point);
    if (decimals > 0 && (point == std::string::npos || number.size() - point - 1 != static_cast<size_t>(decimals)))
        return false;
    std::string digits = whole + (decimals > 0 ? number.substr(point + 1) : "");
    return !whole.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

TEST(ShippedSideFile, HasOneLineOfTheLayoutForEveryRecordInTheTablesOrder) {
    std::string side = shipped_file_bytes("data/itemsext.asc");
    ASSERT_EQ(side.size(), static_cast<size_t>(table_records * line_stride));
    const ShippedFiles& files = shipped();
    ASSERT_EQ(files.records.size(), static_cast<size_t>(table_records));
    ASSERT_EQ(files.lines.size(), files.records.size());
    std::string all_unknown;
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) all_unknown += " unknown";
    for (int number = 0; number < table_records; ++number) {
        SCOPED_TRACE("line " + std::to_string(number + 1));
        const std::string& line = files.lines[number];
        const std::string& record = files.records[number];
        ASSERT_EQ(side.substr(static_cast<size_t>(number) * line_stride + line_width, 2), "\r\n");
        for (char ch : line) ASSERT_TRUE(ch >= ' ' && ch <= '~') << "byte " << int(ch);
        EXPECT_EQ(line.substr(0, key_width), record.substr(0, key_width));
        EXPECT_EQ(line[key_width], '|');
        std::string plain_name = line.substr(plain_name_start, plain_name_width);
        EXPECT_EQ(plain_name.find('|'), std::string::npos) << plain_name;
        if (is_free(record)) {
            EXPECT_EQ(line, "~~~~" + std::string(16, ' ') + "|" + std::string(plain_name_width, ' ') + all_unknown);
            continue;
        }
        EXPECT_NE(plain_name[0], ' ') << record.substr(0, key_width) << " has no plain name";
        for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
            std::string field = nutrient_field(line, nutrient);
            EXPECT_TRUE(field == " unknown" || is_number_field(field, nutrient_decimals[nutrient]))
                << record.substr(0, key_width) << " nutrient " << nutrient << " '" << field << "'";
        }
    }
}

const std::string* line_of(const std::string& name, std::string* record = nullptr) {
    const ShippedFiles& files = shipped();
    for (size_t number = 0; number < files.records.size() && number < files.lines.size(); ++number) {
        if (trimmed(files.records[number].substr(0, key_width)) != name) continue;
        if (record) *record = files.records[number];
        return &files.lines[number];
    }
    return nullptr;
}

// The USDA SR24 figures per 100 g (fibre g, sugars g, saturated fat g, cholesterol mg, sodium mg, potassium
// mg, phosphorus mg, calcium mg, iron mg, total folate ug), times the grams of the food's measure, are what
// the side file holds for one measure, rounded to its decimals; what the data lacks is unknown.
TEST(ShippedSideFile, NutrientsAreTheUsdaFiguresScaledByTheGramsOfTheMeasure) {
    const struct {
        const char* food;
        double per_100_grams[nutrient_count];
    } foods[] = {
        {"MILK,WHL", {0, 5.05, 1.865, 10, 43, 132, 84, 113, 0.03, 5}},
        {"BREAD,WHL-WHT", {6.8, 5.57, 0.747, 0, 472, 248, 202, 107, 2.43, 50}},
        {"APPLES,RAW,W/SKIN", {2.4, 10.39, 0.028, 0, 1, 107, 11, 6, 0.12, 3}},
        {"CHEESE,CHEDDAR", {0, 0.52, 21.092, 105, 621, 98, 512, 721, 0.68, 18}},
        {"EGG,WHL,HARD-BLD", {0, 1.12, 3.267, 373, 124, 126, 172, 50, 1.19, 44}},
        // sodium-heavy, and one of the foods added beside the quotas
        {"SOY SAUCE", {0.8, 1.7, 0.005, 0, 5637, 217, 125, 19, 1.93, 14}},
        // the data gives no fibre and no sugars for it
        {"CORNBREAD", {unknown, unknown, 1.555, 40, 658, 147, 169, 249, 2.5, 77}},
    };
    for (const auto& food : foods) {
        SCOPED_TRACE(food.food);
        std::string record;
        const std::string* line = line_of(food.food, &record);
        ASSERT_NE(line, nullptr);
        double grams = std::atof(record.substr(40, 4).c_str());
        ASSERT_GT(grams, 0);
        for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
            SCOPED_TRACE("nutrient " + std::to_string(nutrient));
            std::string field = nutrient_field(*line, nutrient);
            if (food.per_100_grams[nutrient] == unknown) {
                EXPECT_EQ(field, " unknown");
                continue;
            }
            double expected = food.per_100_grams[nutrient] * grams / 100.0;
            double half_a_digit = nutrient_decimals[nutrient] == 1 ? 0.05 : 0.5;
            EXPECT_NEAR(std::atof(field.c_str()), expected, half_a_digit + 1e-6) << field;
        }
    }
}

TEST(ShippedSideFile, FoodsHavePlainNamesAClientReads) {
    const struct {
        const char* food;
        const char* plain_name;
    } names[] = {
        {"EGG,WHL,HARD-BLD", "Egg, hard-boiled"},
        {"COOKIES,GRAHAM,PLN", "Graham crackers, plain or honey"},
        {"COOKIES,GRAHAM,CHOC", "Graham crackers, chocolate-coated"},
        {"RICE,BRN,LONG,CKD", "Rice, brown, long-grain, cooked"},
        {"MILK,WHL", "Milk, whole"},
        {"BISCUIT,PLN,HOME", "Biscuits, plain, prepared from recipe"},
        {"FRENCH FRIES,MCD", "French Fries, McDonald's"},
        {"CORN,ON THE COB", "Corn on the cob, frozen, boiled"},
        {"GELATIN,SUGAR FREE", "Gelatin dessert, sugar-free"},
    };
    for (const auto& name : names) {
        const std::string* line = line_of(name.food);
        ASSERT_NE(line, nullptr) << name.food;
        EXPECT_EQ(trimmed(line->substr(plain_name_start, plain_name_width)), name.plain_name) << name.food;
    }
}

}  // namespace
