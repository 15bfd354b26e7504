// The conversion table: finding a food's measure and a typed unit, and the arithmetic between them.
#include "plan/measure_table.h"

#include <gtest/gtest.h>

namespace {

// Converts `amount` of the typed unit into the food's measure; -1 when either is not found, -2 when the
// result is more than a line holds.
int64_t convert(const char* measure, const char* unit, uint32_t amount) {
    MeasurePlace place = find_measure(measure);
    if (place.group < 0) return -1;
    int16_t from = find_unit_in_group(place.group, unit);
    if (from < 0) return -1;
    int32_t result = convert_measure(amount, place.group, from, place.row);
    return result < 0 ? -2 : result;
}

TEST(MeasureConversion, Table) {
    struct Case {
        const char* measure;
        const char* unit;
        uint32_t amount;
        int64_t result;
    } cases[] = {
        {"cup", "tbsp", 300, 18},        // 3 tablespoons: 0.1875 cup, truncated
        {"grams", "oz", 200, 5650},      // 2 ounces: 56.5 grams
        {"oz", "lbs", 100, 1600},        // a food in oz converts among weights
        {"OZ", "grams", 2825, 100},      // in any case
        {"lbs", "grams", 10000, 22},     // 100 grams: 0.22 pounds
        {"cup", "oz", 200, 25},          // the volume ounce, typed for a volume measure
        {"cup", "OZ", 200, 25},
        {"LITER", "cup", 100, 24},       // letter case ignored
        {"litre", "cup", 100, -1},       // in neither group
        {"lbs", "cup", 100, -1},         // a unit of the other group
        {"grams", "lbs", 100, -2},       // 452 grams: more than a line holds
        {"grams", "lbs", 72, 32544},
        {"quart", "pint", 32767, 16383},
        {"cup", "liter", 32767, -2},
        {"tsp", "tbsp", 10922, 32766},
        {"cup", "tsp", 40000, 833},      // an amount above what a line holds, in a smaller unit
        {"tsp", "liter", 2147483647u, -2},
        {"fl oz", "cup", 100, 800},      // the shipped table's fluid ounces are volume ounces
        {"FL OZ", "tbsp", 200, 100},
        {"cup", "", 100, -1},            // a blank unit names no row
        {"cup", " ", 100, -1},
        {"Each", "oz", 100, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convert(c.measure, c.unit, c.amount), c.result) << c.amount << " " << c.unit << " to " << c.measure;
}

TEST(MeasureConversion, WeightsAreLookedUpBeforeVolumes) {
    MeasurePlace ounce = find_measure("oz");
    EXPECT_EQ(ounce.group, 0);
    EXPECT_EQ(ounce.row, 0);
    MeasurePlace fluid = find_measure("fl oz");
    EXPECT_EQ(fluid.group, 1);
    EXPECT_EQ(fluid.row, 2);
    // A blank measure lands on the blank weight rows, which convert as ounces.
    EXPECT_EQ(find_measure("").group, 0);
    EXPECT_EQ(find_measure("").row, 3);
}

}  // namespace
