// One exchange's amount of a food under the exchange values handed in, as a portion list says it.
#include "plan/exchange_portions.h"

#include <gtest/gtest.h>

#include <cstring>

#include "nutrition/exchange_groups.h"
#include "nutrition/exchange_values.h"

namespace {

// The built-in exchange values, in hundredths.
PortionExchange built_in(int group) {
    const ExchangeGroupValues& one = exchange_values_original.groups[group];
    return PortionExchange{one.calories * 100, one.grams[0] * 100, one.grams[1] * 100, one.grams[2] * 100};
}

MealEntry food(const char* measure, int16_t grams, uint32_t calories, int32_t protein, int32_t fat,
               int32_t carbohydrate) {
    MealEntry entry{};
    std::strncpy(entry.measure, measure, sizeof entry.measure - 1);
    entry.grams = grams;
    entry.calories = calories;
    entry.protein = protein;
    entry.fat = fat;
    entry.carbohydrate = carbohydrate;
    return entry;
}

TEST(ExchangePortions, OneExchangeOfEachGroup) {
    const MealEntry grapes = food("cup", 151, 10400, 110, 20, 2730);
    const MealEntry milk = food("cup", 245, 8300, 840, 20, 1220);
    const MealEntry chicken = food("oz", 28, 4600, 880, 100, 0);
    const MealEntry margarine = food("tbsp", 14, 10200, 0, 1140, 0);
    const MealEntry bagel = food("medium", 105, 27000, 1050, 170, 5300);
    const MealEntry broccoli = food("cup", 91, 3100, 260, 30, 600);
    struct Case {
        const MealEntry& entry;
        int group;
        int16_t quantity;
        const char* said;
    } cases[] = {
        {grapes, group_fruit, 37, "1/3 cup"},     // 10 g of carbohydrate in 27.3 g a cup
        {milk, group_milk, 98, "1 cup"},          // the larger of 8 / 8.4 and 12 / 12.2
        {chicken, group_meat, 80, "3/4 oz"},
        {margarine, group_fat, 44, "1 1/4 tsp"},
        {bagel, group_bread, 28, "1 oz"},         // under half a bagel: by weight, 29.4 g
        {broccoli, group_vegetable, 83, "3/4 cup"},
    };
    for (const Case& c : cases) {
        ExchangePortion portion = exchange_portion(c.entry, c.group, built_in(c.group));
        EXPECT_STREQ(portion.reason, "") << c.said;
        EXPECT_EQ(portion.quantity, c.quantity) << c.said;
        EXPECT_STREQ(portion.said.text, c.said);
    }
}

// The values in force, not the built-in ones: a fruit exchange of 15 g of carbohydrate.
TEST(ExchangePortions, UnderTheValuesHandedIn) {
    const MealEntry grapes = food("cup", 151, 10400, 110, 20, 2730);
    ExchangePortion portion = exchange_portion(grapes, group_fruit, PortionExchange{6000, 0, 0, 1500});
    EXPECT_EQ(portion.quantity, 55);
    EXPECT_STREQ(portion.said.text, "1/2 cup");
    // An exchange that names none of its group's nutrient is counted by its calories.
    ExchangePortion by_calories = exchange_portion(grapes, group_fruit, PortionExchange{5200, 0, 0, 0});
    EXPECT_EQ(by_calories.quantity, 50);
}

TEST(ExchangePortions, RefusedWithAReason) {
    const MealEntry margarine = food("tbsp", 14, 10200, 0, 1140, 0);
    const MealEntry pickle = food("medium", 65, 700, 20, 10, 1);
    struct Case {
        const MealEntry& entry;
        int group;
        const char* reason_word;
    } cases[] = {
        {margarine, group_fruit, "no carbohydrate"},
        {margarine, group_milk, "no protein"},
        {margarine, group_meat, "no protein"},
        {pickle, group_bread, "More than 327.67"},
        {pickle, 6, "No such exchange group"},
        {pickle, -1, "No such exchange group"},
    };
    for (const Case& c : cases) {
        ExchangePortion portion = exchange_portion(c.entry, c.group, built_in(c.group >= 0 && c.group < 6 ? c.group : 0));
        EXPECT_NE(std::strstr(portion.reason, c.reason_word), nullptr) << portion.reason;
        EXPECT_LE(std::strlen(portion.reason), 79u);
    }
}

}  // namespace
