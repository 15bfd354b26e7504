// Tests the computation and formatting of a food's exchange units.
#include "nutrition/exchange_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct ExchangeUnitCase {
    float protein, fat, carbohydrate, calories;
    const char* code;
    bool code_known;
    // Milk, vegetable, fruit, bread, meat, fat, as the food record shows them.
    const char* fields[exchange_unit_groups];
};

const ExchangeUnitCase exchange_unit_cases[] = {
    {8, 0, 12, 80, "MI", true, {"1   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 8, 12, 150, "MI", true, {"1   ", "0   ", "0   ", "0   ", "0   ", "1.6 "}},
    {2, 1, 15, 80, "BR", true, {"0   ", "0   ", "0   ", "1   ", "0   ", "0   "}},
    {3, 0, 20, 92, "VE", true, {"0   ", "1.5 ", "1.25", "0   ", "0   ", "0   "}},
    {12, 10, 30, 260, "BR", true, {"0   ", "0   ", "0   ", "2   ", "1.14", "1.31"}},
    {1, 0, 4, 20, "VE", true, {"0   ", ".5  ", "0   ", "0   ", "0   ", "0   "}},
    {0.5f, 0, 0.5f, 12, "MI", true, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {7, 9.4f, 0.4f, 114, "ME", true, {"0   ", "0   ", "0   ", "0   ", "1   ", "1.28"}},
    {8, 0, 12, 80, "mi", false, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 0, 12, 80, "", false, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
    {8, 0, 12, 80, "XX", false, {"0   ", "0   ", "0   ", "0   ", "0   ", "0   "}},
};

std::string field_text(float value) {
    char field[exchange_unit_field_width + 1];
    format_exchange_unit(value, field);
    return field;
}

TEST(ExchangeUnits, ComputesAndFormatsEachGroup) {
    for (const ExchangeUnitCase& example : exchange_unit_cases) {
        SCOPED_TRACE(std::string(example.code) + " P=" + std::to_string(example.protein) +
                     " F=" + std::to_string(example.fat) + " C=" +
                     std::to_string(example.carbohydrate) + " K=" + std::to_string(example.calories));
        float results[exchange_unit_groups];
        ExchangeUnitWork work{example.protein, example.fat, example.carbohydrate, example.calories};
        EXPECT_EQ(exchange_units_from_values(work, example.code, results), example.code_known);
        for (int slot = 0; slot < exchange_unit_groups; ++slot) {
            EXPECT_EQ(field_text(results[slot]), example.fields[slot]) << "group " << slot;
        }
    }
}

TEST(ExchangeUnits, ReadsOnlyTheFirstTwoCharactersOfTheCode) {
    float results[exchange_unit_groups];
    const char record_field[] = "MI   rest of the record";
    EXPECT_TRUE(exchange_units_from_values({8, 0, 12, 80}, record_field, results));
    EXPECT_FLOAT_EQ(results[exchange_unit_milk], 1.0f);
    EXPECT_FALSE(exchange_units_from_values({8, 0, 12, 80}, "M", results));
    EXPECT_FALSE(exchange_units_from_values({8, 0, 12, 80}, nullptr, results));
}

TEST(ExchangeUnits, TakeDrawsDownTheWorkingValues) {
    ExchangeUnitWork work{12, 10, 30, 260};
    EXPECT_FLOAT_EQ(take_exchange_units(work, 2, 0, 15, 70), 2.0f);
    EXPECT_FLOAT_EQ(work.protein, 8.0f);
    EXPECT_FLOAT_EQ(work.fat, 10.0f);
    EXPECT_FLOAT_EQ(work.carbohydrate, 0.0f);
    EXPECT_FLOAT_EQ(work.calories, 120.0f);

    ExchangeUnitWork fat_only{0, 8, 0, 72};
    EXPECT_FLOAT_EQ(take_exchange_units(fat_only, 0, 5, 0, 45), 1.6f);

    ExchangeUnitWork too_little{0.5f, 3, 0.5f, 40};
    EXPECT_EQ(take_exchange_units(too_little, 8, 0, 12, 80), 0.0f);
    EXPECT_EQ(too_little.protein, 0.0f);
    EXPECT_EQ(too_little.fat, 0.0f);
    EXPECT_EQ(too_little.carbohydrate, 0.0f);
    EXPECT_EQ(too_little.calories, 0.0f);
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
        float values[4];
        for (float& value : values) {
            value = (round % 7 == 0) ? specials[(seed >> 3) % 12] : next_value();
            next_value();
        }
        float results[exchange_unit_groups];
        ASSERT_TRUE(exchange_units_from_values({values[0], values[1], values[2], values[3]},
                                               codes[round % 6], results));
        for (float result : results) {
            ASSERT_FALSE(std::isnan(result));
            ASSERT_GE(result, 0.0f);
        }
    }
}

}  // namespace
