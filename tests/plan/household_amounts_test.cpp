// Amounts said as a client measures them, the amount said in the food's measure, and exchanges in halves.
#include "plan/household_amounts.h"

#include <gtest/gtest.h>

#include "plan/quantity_text.h"

namespace {

TEST(HouseholdAmounts, SaidAsAClientMeasures) {
    struct Case {
        int16_t quantity;
        const char* measure;
        int16_t grams;
        const char* text;
        int16_t said;  // hundredths of the food's measure
    } cases[] = {
        {67, "tbsp", 14, "2 tsp", 67},          // 2/3 tbsp is measured with a teaspoon
        {6, "cup", 136, "1 tbsp", 6},           // 0.06 cup of garlic: a tablespoon is 1/16 cup
        {40, "cup", 244, "1/3 cup", 33},        // 0.4 cup of peaches
        {80, "medium", 173, "1 medium", 100},   // counts in halves
        {62, "medium", 182, "1/2 medium", 50},
        {130, "oz", 28, "1 1/4 oz", 125},       // ounces with a fraction
        {150, "cup", 195, "1 1/2 cups", 150},
        {18, "cup", 151, "3 tbsp", 19},         // 0.18 cup: 2.88 tbsp
        {22, "cup", 151, "3 1/2 tbsp", 22},
        {24, "cup", 151, "1/4 cup", 25},
        {75, "cup", 151, "3/4 cup", 75},
        {67, "cup", 195, "2/3 cup", 67},
        {100, "tsp", 5, "1 tsp", 100},
        {10, "tsp", 5, "1/8 tsp", 13},
        {1, "tsp", 5, "a little", 1},           // under 1/16 tsp
        {1, "cup", 151, "1/2 tsp", 1},         // 0.01 cup is 0.48 tsp
        {50, "fl oz", 30, "1 tbsp", 50},        // a beverage in fluid ounces
        {1200, "fl oz", 30, "12 fl oz", 1200},
        {30, "medium", 182, "2 oz", 31},        // under half of one: by weight, 54.6 g
        {40, "cookie", 12, "1/2 cookie", 50},   // too light to weigh
        {20, "cookie", 12, "a little", 20},
        {20, "each", 0, "a little", 20},        // no grams to weigh by
        {40, "each", 0, "1/2 each", 50},
        {250, "slice", 43, "2 1/2 slices", 250},
        {300, "medium", 182, "3 medium", 300},
        {200, "cherry", 8, "2 cherries", 200},
        {150, "pouch", 20, "1 1/2 pouches", 150},
        {2000, "oz", 28, "1 1/4 lb", 2000},     // a pound and more in pounds
        {50, "lbs", 454, "8 oz", 50},
        {300, "grams", 1, "a little", 300},     // 3 g is under 1/8 oz
        {400, "grams", 1, "1/4 oz", 706},
        {32767, "cup", 151, "327 2/3 cups", 32767},
        {32767, "lbs", 454, "327 3/4 lb", 32767},
        {0, "cup", 151, "0 cup", 0},
        {-5, "slice", 43, "0 slice", 0},
        {150, "", 0, "1 1/2", 150},             // a line of no measure: a bare count in halves
        {100, "   ", 0, "1", 100},
    };
    for (const Case& c : cases) {
        HouseholdAmount said = household_amount(c.quantity, FoodMeasure{c.measure, c.grams});
        EXPECT_STREQ(said.text, c.text) << c.quantity << " " << c.measure;
        EXPECT_EQ(said.quantity, c.said) << c.quantity << " " << c.measure;
    }
}

// The figures printed beside an amount are those of the amount as said, exactly: 2/3 cup of rice at 216
// calories a cup is 144, where 0.67 cup would be 145.
TEST(HouseholdAmounts, ValuesOfTheAmountAsSaid) {
    HouseholdAmount rice = household_amount(67, FoodMeasure{"cup", 195});
    EXPECT_EQ(said_share(21600, rice), 14400);
    HouseholdAmount margarine = household_amount(67, FoodMeasure{"tbsp", 14});  // 2 tsp: 2/3 tbsp
    EXPECT_EQ(said_share(10200, margarine), 6800);
    HouseholdAmount apple = household_amount(30, FoodMeasure{"medium", 182});  // 2 oz of 182 g
    EXPECT_EQ(said_share(9460, apple), (9460 * 2 * 2825 + 9100) / 18200);
    EXPECT_EQ(said_share(-300, rice), -200);
    // The largest amounts with the largest values do not wrap.
    HouseholdAmount pounds = household_amount(quantity_largest, FoodMeasure{"lbs", 454});
    EXPECT_EQ(said_share(UINT32_MAX, pounds), (static_cast<int64_t>(UINT32_MAX) * 1311 + 2) / 4);
    HouseholdAmount fluid = household_amount(quantity_largest, FoodMeasure{"liter", 1000});
    EXPECT_GT(said_share(UINT32_MAX, fluid), static_cast<int64_t>(UINT32_MAX) * 327);
}

TEST(HouseholdAmounts, ExchangesInWholeAndHalfUnits) {
    struct Case {
        uint32_t hundredths;
        uint32_t halves;
        const char* text;
    } cases[] = {
        {0, 0, "0"},     {24, 0, "0"},      {25, 50, "1/2"},  {74, 50, "1/2"},        {75, 100, "1"},
        {130, 150, "1 1/2"}, {360, 350, "3 1/2"}, {380, 400, "4"}, {UINT32_MAX, 4294967250u, "42949672 1/2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exchange_halves(c.hundredths), c.halves) << c.hundredths;
        char text[16];
        exchange_halves_text(c.hundredths, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.hundredths;
    }
}

}  // namespace
