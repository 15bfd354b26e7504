// Tests the computation and formatting of a food's exchange units.
#include "nutrition/exchange_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct ExchangeUnitCase {
    float protein, fat, carbohydrate;
    const char* code;
    bool code_known;
    // Milk, vegetable, fruit, bread, meat, fat, as the food record shows them.
    const char* fields[exchange_unit_groups];
};

const ExchangeUnitCase exchange_unit_cases[] = {
    // A milk by the smaller of its protein and carbohydrate, its fat as fat.
    {8, 0, 12, "MI", true, {"1   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 8, 12, "MI", true, {"1   ", "0   ", "0   ", "0   ", "0   ", "1.6 "}},
    // Chocolate milk: the carbohydrate beyond one milk is bread. A strained yogurt: the protein
    // beyond what its carbohydrate makes milk is meat, not dropped.
    {7.9f, 8.5f, 25.9f, "MI", true, {".988", "0   ", "0   ", ".937", "0   ", "1.7 "}},
    {17.3f, 0.7f, 6.1f, "MI", true, {".508", "0   ", "0   ", "0   ", "1.89", "0   "}},
    // A starch or vegetable by its carbohydrate alone, however little protein it has; protein left
    // under half a meat unit is the starch's own.
    {2, 1, 15, "BR", true, {"0   ", "0   ", "0   ", "1   ", "0   ", ".2  "}},
    {4.3f, 0.4f, 44.5f, "BR", true, {"0   ", "0   ", "0   ", "2.97", "0   ", "0   "}},
    {3.6f, 0.9f, 11.6f, "BR", true, {"0   ", "0   ", "0   ", ".773", "0   ", ".18 "}},
    {3, 0, 20, "VE", true, {"0   ", "4   ", "0   ", "0   ", "0   ", "0   "}},
    {1, 0, 4, "VE", true, {"0   ", ".8  ", "0   ", "0   ", "0   ", "0   "}},
    {0.6f, 0.2f, 14.2f, "FR", true, {"0   ", "0   ", "1.42", "0   ", "0   ", "0   "}},
    // A vegetable's or fruit's protein counts as meat only from half a unit for each of its own units:
    // not a cup of spinach's or of dried apricots', but a salad's chicken.
    {7.6f, 0.8f, 7.4f, "VE", true, {"0   ", "1.48", "0   ", "0   ", "0   ", ".16 "}},
    {4.4f, 0.8f, 81, "FR", true, {"0   ", "0   ", "8.1 ", "0   ", "0   ", ".16 "}},
    {11.6f, 1.5f, 2.5f, "VE", true, {"0   ", ".5  ", "0   ", "0   ", "1.51", "0   "}},
    // A dish on a starch: bread, then its protein as meat with the fat that holds, the rest as fat.
    {12, 10, 30, "BR", true, {"0   ", "0   ", "0   ", "2   ", "1.14", "1.31"}},
    // Dry beans: bread and the protein left as meat.
    {7.65f, 0.45f, 20.2f, "BR", true, {"0   ", "0   ", "0   ", "1.35", ".708", "0   "}},
    // Meat by its protein, lean or not. Carbohydrate counts as bread from half a bread unit for each
    // meat unit: an egg's or peanut butter's few grams are the meat's own, a nugget's breading is not.
    {8.8f, 1, 0, "ME", true, {"0   ", "0   ", "0   ", "0   ", "1.26", "0   "}},
    {7, 9.4f, 0.4f, "ME", true, {"0   ", "0   ", "0   ", "0   ", "1   ", "1.28"}},
    {4, 8.1f, 3.1f, "ME", true, {"0   ", "0   ", "0   ", "0   ", ".571", "1.28"}},
    {10.8f, 12.8f, 13, "ME", true, {"0   ", "0   ", "0   ", ".867", "1.54", "1.63"}},
    {15, 2, 20, "ME", true, {"0   ", "0   ", "0   ", "1.33", "2.14", "0   "}},
    // A fat by its fat; its protein and carbohydrate count in the same way, so six almonds and an ounce
    // of them, or an avocado, are fat alone. A "fat" without fat counts what it has.
    {1.5f, 3.5f, 1.5f, "FA", true, {"0   ", "0   ", "0   ", "0   ", "0   ", ".7  "}},
    {6, 14, 6.1f, "FA", true, {"0   ", "0   ", "0   ", "0   ", "0   ", "2.8 "}},
    {4, 29.5f, 17.1f, "FA", true, {"0   ", "0   ", "0   ", "0   ", "0   ", "5.9 "}},
    {10, 0, 0, "FA", true, {"0   ", "0   ", "0   ", "0   ", "1.43", "0   "}},
    // Under a tenth of a unit is nothing, in the primary group and after it.
    {0.5f, 0, 0.5f, "MI", true, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {0.1f, 0.4f, 20, "MI", true, {"0   ", "0   ", "0   ", "1.33", "0   ", "0   "}},
    {0, 0, 0, "BR", true, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 0, 12, "mi", false, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 0, 12, "", false, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 0, 12, "XX", false, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
};

std::string field_text(float value) {
    char field[exchange_unit_field_width + 1];
    format_exchange_unit(value, field);
    return field;
}

TEST(ExchangeUnits, ComputesAndFormatsEachGroup) {
    for (const ExchangeUnitCase& example : exchange_unit_cases) {
        SCOPED_TRACE(std::string(example.code) + " P=" + std::to_string(example.protein) +
                     " F=" + std::to_string(example.fat) + " C=" + std::to_string(example.carbohydrate));
        float results[exchange_unit_groups];
        ExchangeUnitWork work{example.protein, example.fat, example.carbohydrate};
        EXPECT_EQ(exchange_units_from_values(exchange_values_original, work, example.code, results), example.code_known);
        for (int slot = 0; slot < exchange_unit_groups; ++slot) {
            EXPECT_EQ(field_text(results[slot]), example.fields[slot]) << "group " << slot;
        }
    }
}

TEST(ExchangeUnits, ReadsOnlyTheFirstTwoCharactersOfTheCode) {
    float results[exchange_unit_groups];
    const char record_field[] = "MI   rest of the record";
    EXPECT_TRUE(exchange_units_from_values(exchange_values_original, {8, 0, 12}, record_field, results));
    EXPECT_FLOAT_EQ(results[exchange_unit_milk], 1.0f);
    EXPECT_FALSE(exchange_units_from_values(exchange_values_original, {8, 0, 12}, "M", results));
    EXPECT_FALSE(exchange_units_from_values(exchange_values_original, {8, 0, 12}, nullptr, results));
}

TEST(ExchangeUnits, FormatsEveryCountInFourCharacters) {
    const struct {
        float value;
        const char* field;
    } formats[] = {
        {0, "0   "},        {2, "2   "},         {0.5f, ".5  "},     {0.123f, ".123"},
        {1.142857f, "1.14"}, {12.5f, "12.5"},    {123.4f, "123 "},   {999.4f, "999 "},
        {1000, "999 "},      {65535, "999 "},    {-1.25f, "0   "},   {0.0004f, "0   "},
        {0.05f, ".05 "},     {std::numeric_limits<float>::quiet_NaN(), "0   "},
        {std::numeric_limits<float>::infinity(), "999 "},
    };
    for (const auto& format : formats) {
        EXPECT_EQ(field_text(format.value), format.field) << "value " << format.value;
    }
}

// Any values at all, however large or strange, must end with finite non-negative counts.
TEST(ExchangeUnits, EndsWithSoundCountsForAnyValues) {
    const float specials[] = {0, 0.3f, 1, 9.99f, 10, 99.9f, 655.35f, 1e6f, 3e38f,
                              std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), -5};
    const char* codes[] = {"MI", "VE", "FR", "BR", "ME", "FA"};
    uint32_t seed = 12345;
    auto next_value = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 65536.0f;
    };
    for (int round = 0; round < 20000; ++round) {
        float values[3];
        for (float& value : values) {
            value = (round % 7 == 0) ? specials[(seed >> 3) % 12] : next_value();
            next_value();
        }
        float results[exchange_unit_groups];
        ASSERT_TRUE(exchange_units_from_values(exchange_values_original, {values[0], values[1], values[2]}, codes[round % 6], results));
        for (float result : results) {
            ASSERT_FALSE(std::isnan(result));
            ASSERT_GE(result, 0.0f);
        }
    }
}

}  // namespace
