// Amounts typed in any unit converted into a food's own measure: by weight for every food, by volume for a
// food measured by volume, and refused with a reason where the record cannot say.
#include "plan/food_amounts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "plan/quantity_text.h"
#include "plan/quantity_units.h"

namespace {

TEST(FoodAmounts, ConvertedIntoTheFoodsMeasure) {
    struct Case {
        const char* text;
        const char* measure;
        int16_t grams;
        int16_t quantity;
    } cases[] = {
        {"3 oz", "cup      ", 151, 56},   // grapes by weight: the lists' 3 oz is 0.56 cup, not 0.37
        {"85 g", "cup", 151, 56},
        {"85 grams", "cup", 195, 44},
        {"113 g", "medium", 182, 62},    // an apple by grams
        {"1 oz", "medium", 105, 27},     // a bagel by the ounce: 0.269, rounded
        {"2 oz", "slice", 43, 131},      // a slice by weight
        {"1/4 lb", "slice", 227, 50},    // a pizza slice of a quarter pound
        {"1 lb", "each", 182, 248},
        {"3 tbsp", "cup", 151, 18},      // volumes as the table has always converted them: truncated
        {"2 fl oz", "cup", 151, 25},
        {"1 1/2 tsp", "tbsp", 14, 50},
        {"1/3 cup", "tbsp", 14, 533},    // exactly 16/3 tbsp, not 0.33 cup converted
        {"1 cup", "fl oz", 30, 800},
        {"250 ml", "cup", 240, 104},
        {"1/2", "cup", 151, 50},         // no unit: the food's own measure
        {"1 1/2", "medium", 182, 150},
        {".5", "cup", 151, 50},
        {"1.25 cup", "cup", 151, 125},
        {"2/3", "cup", 195, 67},
        {"2 slices", "slice", 43, 200},  // the measure's own word, and its plural
        {"3 Medium", "medium", 182, 300},
        {"8 oz", "oz", 28, 800},         // a food measured by weight converts among weights by the table
        {"1 lb", "oz", 28, 1600},
        {"100 g", "lbs", 454, 22},
        {"56.5 g", "grams", 1, 5650},
        {"2 oz", "grams", 1, 5650},
        {"85 g", "fl oz", 30, 283},      // a volume food by weight through its grams
    };
    for (const Case& c : cases) {
        FoodAmount amount = read_food_amount(c.text, FoodMeasure{c.measure, c.grams});
        EXPECT_STREQ(amount.reason, "") << c.text << " of a " << c.measure;
        EXPECT_EQ(amount.quantity, c.quantity) << c.text << " of a " << c.measure;
        EXPECT_FALSE(amount.held) << c.text;
    }
}

TEST(FoodAmounts, HeldAtWhatALineHolds) {
    struct Case {
        const char* text;
        const char* measure;
        int16_t grams;
    } cases[] = {
        {"200 lb", "cup", 151}, {"99999 cup", "tbsp", 14}, {"400", "cup", 151}, {"999999999", "medium", 182},
        {"9999999 kg", "slice", 1},
    };
    for (const Case& c : cases) {
        FoodAmount amount = read_food_amount(c.text, FoodMeasure{c.measure, c.grams});
        EXPECT_STREQ(amount.reason, "") << c.text;
        EXPECT_EQ(amount.quantity, quantity_largest) << c.text;
        EXPECT_TRUE(amount.held) << c.text;
    }
    FoodAmount largest = read_food_amount("327.67", FoodMeasure{"cup", 151});
    EXPECT_EQ(largest.quantity, quantity_largest);
    EXPECT_FALSE(largest.held);
}

TEST(FoodAmounts, RefusedWithAReasonInOneLine) {
    struct Case {
        const char* text;
        const char* measure;
        int16_t grams;
        const char* reason_word;
    } cases[] = {
        {"1 cup", "medium", 182, "counted by the medium"},  // a count has no volume
        {"2 tbsp", "slice", 43, "no volume"},
        {"1 cup", "oz", 28, "weighed in oz"},               // nor has a weight
        {"85 g", "cup", 0, "No grams"},                     // a record without its grams
        {"1 oz", "each", 0, "No grams"},
        {"3 spoons", "cup", 151, "spoons unknown"},
        {"2 medium", "cup", 151, "medium unknown"},
        {"1 g", "each", 500, "Less than 0.01 each"},
        {"1 tsp", "liter", 1000, "Less than 0.01 liter"},
        {"1/0 cup", "cup", 151, "Nothing to divide"},
        {"1 tbsp", "cu in", 16, "no volume"},
    };
    for (const Case& c : cases) {
        FoodAmount amount = read_food_amount(c.text, FoodMeasure{c.measure, c.grams});
        EXPECT_NE(std::strstr(amount.reason, c.reason_word), nullptr) << c.text << ": " << amount.reason;
        EXPECT_LE(std::strlen(amount.reason), 79u) << amount.reason;
        EXPECT_EQ(amount.quantity, 0) << c.text;
    }
    // The longest unit word and measure still give one line.
    FoodAmount longest = read_food_amount("1 abcdefghijklmno", FoodMeasure{"sandwch", 100});
    EXPECT_NE(longest.reason[0], 0);
    EXPECT_LE(std::strlen(longest.reason), 79u);
}

TEST(FoodAmounts, OunceIsAWeightAndFluidOunceAVolume) {
    TypedUnit unit;
    ASSERT_TRUE(find_typed_unit("oz", unit));
    EXPECT_EQ(unit.kind, UnitKind::weight);
    ASSERT_TRUE(find_typed_unit(" FL  OZ ", unit));
    EXPECT_EQ(unit.kind, UnitKind::volume);
    ASSERT_TRUE(find_typed_unit("fl. oz.", unit));
    EXPECT_EQ(unit.kind, UnitKind::volume);
    EXPECT_FALSE(find_typed_unit("", unit));
    EXPECT_FALSE(find_typed_unit("medium", unit));
    EXPECT_EQ(food_measure_kind("oz").kind, UnitKind::weight);
    EXPECT_EQ(food_measure_kind("fl oz   ").kind, UnitKind::volume);
    EXPECT_EQ(food_measure_kind("Cup").kind, UnitKind::volume);
    EXPECT_EQ(food_measure_kind("slice").kind, UnitKind::count);
}

}  // namespace
