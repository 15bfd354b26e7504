// The ten nutrients of a line, a meal and a recipe's serving: exact sums, the foods lacking a value counted.
#include "plan/nutrients.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Per measure: tenths of a gram or milligram where the nutrient has a decimal, whole units elsewhere.
FoodNutrients food(const int32_t (&amounts)[nutrient_count], int unknown = -1) {
    FoodNutrients values = food_nutrients_unknown();
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        values.amount[nutrient] = amounts[nutrient];
        values.known[nutrient] = nutrient != unknown;
    }
    return values;
}

// A cup of whole milk and a slice of bread whose folate is not known.
const FoodNutrients milk = food({0, 123, 46, 24, 105, 322, 205, 276, 1, 12});
const FoodNutrients bread = food({19, 14, 2, 0, 144, 69, 57, 52, 9, 0}, nutrient_folate);

std::string total_text(const NutrientSum& sum, int nutrient) {
    char text[nutrient_text_size];
    nutrient_sum_text(sum, nutrient, text, sizeof text);
    return text;
}

std::string serving_text(const NutrientSum& sum, int nutrient, int16_t servings) {
    char text[nutrient_text_size];
    nutrient_serving_text(sum, nutrient, servings, text, sizeof text);
    return text;
}

TEST(Nutrients, ALineIsTheValuePerMeasureTimesItsQuantity) {
    NutrientSum line = nutrient_line(milk, 150);  // a cup and a half
    EXPECT_EQ(line.amount[nutrient_sodium], 15750);
    EXPECT_EQ(total_text(line, nutrient_sodium), "158 mg");  // 157.5
    EXPECT_EQ(total_text(line, nutrient_sugars), "18.5 g");  // 18.45
    EXPECT_EQ(total_text(line, nutrient_iron), "0.2 mg");    // 0.15
    EXPECT_EQ(total_text(line, nutrient_fibre), "0.0 g");
    EXPECT_EQ(total_text(nutrient_line(bread, 100), nutrient_folate), "unknown");
    EXPECT_EQ(total_text(nutrient_line(milk, 1000), nutrient_potassium), "3,220 mg");
}

// Rounding each line before adding would make two half cups of milk 0.2 mg of iron.
TEST(Nutrients, AMealIsSummedExactlyAndRoundedOnce) {
    NutrientSum meal = nutrient_sum_empty();
    nutrient_sum_add_line(meal, milk, 50);
    nutrient_sum_add_line(meal, milk, 50);
    EXPECT_EQ(total_text(meal, nutrient_iron), "0.1 mg");
    nutrient_sum_add_line(meal, bread, 200);
    EXPECT_EQ(total_text(meal, nutrient_sodium), "393 mg");
    EXPECT_EQ(total_text(meal, nutrient_fibre), "3.8 g");
}

// A total never shows the known part as the whole.
TEST(Nutrients, ATotalSaysHowManyFoodsLackTheValue) {
    NutrientSum meal = nutrient_sum_empty();
    nutrient_sum_add_line(meal, milk, 100);
    nutrient_sum_add_line(meal, bread, 100);
    EXPECT_EQ(total_text(meal, nutrient_folate), "12 \xE6g, 1 food without a value");
    nutrient_sum_add_line(meal, bread, 300);
    EXPECT_EQ(total_text(meal, nutrient_folate), "12 \xE6g, 2 foods without a value");
    EXPECT_EQ(meal.lacking[nutrient_folate], 2);

    NutrientSum day = nutrient_sum_empty();
    nutrient_sum_add(day, meal);
    nutrient_sum_add(day, nutrient_line(food({0, 0, 0, 0, 1840, 0, 0, 0, 0, 0}), 100));
    EXPECT_EQ(total_text(day, nutrient_sodium), "2,521 mg");
    EXPECT_EQ(total_text(day, nutrient_folate), "12 \xE6g, 2 foods without a value");

    NutrientSum unknown_only = nutrient_sum_empty();
    nutrient_sum_add_line(unknown_only, bread, 100);
    nutrient_sum_add_line(unknown_only, bread, 100);
    EXPECT_EQ(total_text(unknown_only, nutrient_folate), "unknown");
    EXPECT_EQ(total_text(nutrient_sum_empty(), nutrient_sodium), "0 mg");
}

// Nothing of a food with a quantity of 0 is eaten: its unknown values leave the total whole.
TEST(Nutrients, ALineOfNoQuantityAddsNothing) {
    NutrientSum meal = nutrient_line(milk, 100);
    nutrient_sum_add_line(meal, bread, 0);
    nutrient_sum_add_line(meal, bread, -5);
    EXPECT_EQ(meal.lines, 1);
    EXPECT_EQ(total_text(meal, nutrient_folate), "12 \xE6g");
}

TEST(Nutrients, ARecipeServingIsUnknownWhereAnyLineIs) {
    NutrientSum recipe = nutrient_sum_empty();
    nutrient_sum_add_line(recipe, milk, 200);
    nutrient_sum_add_line(recipe, bread, 400);
    FoodNutrients serving = nutrient_sum_per_serving(recipe, 4);
    EXPECT_TRUE(serving.known[nutrient_sodium]);
    EXPECT_EQ(serving.amount[nutrient_sodium], 197);  // (210 + 576) / 4 = 196.5
    EXPECT_EQ(serving.amount[nutrient_fibre], 19);    // 7.6 g / 4, in tenths
    EXPECT_EQ(serving.amount[nutrient_iron], 10);     // (0.2 + 3.6) / 4 = 0.95 mg
    EXPECT_FALSE(serving.known[nutrient_folate]);
    EXPECT_EQ(serving_text(recipe, nutrient_sodium, 4), "197 mg");
    EXPECT_EQ(serving_text(recipe, nutrient_folate, 4), "unknown, 1 food without a value");
    EXPECT_EQ(serving_text(recipe, nutrient_calcium, 1), "760 mg");
}

// 64-bit sums: the largest value a field holds at the largest quantity, many times over.
TEST(Nutrients, LargeSumsNeitherWrapNorOverflowAServing) {
    int32_t largest[nutrient_count];
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) largest[nutrient] = nutrient_amount_largest(nutrient);
    FoodNutrients rich = food(largest);
    NutrientSum sum = nutrient_sum_empty();
    for (int line = 0; line < 3; ++line) nutrient_sum_add_line(sum, rich, 32767);
    EXPECT_EQ(total_text(sum, nutrient_sodium), "98,300,999,017 mg");
    EXPECT_EQ(total_text(sum, nutrient_fibre), "983,009,901.7 g");
    FoodNutrients serving = nutrient_sum_per_serving(sum, 1);
    EXPECT_EQ(serving.amount[nutrient_sodium], 99999999);
    EXPECT_EQ(serving.amount[nutrient_iron], 9999999);

    char text[nutrient_text_size];
    nutrient_value_text(rich, nutrient_sodium, text, sizeof text);
    EXPECT_STREQ(text, "99,999,999 mg");
    nutrient_value_text(rich, nutrient_iron, text, sizeof text);
    EXPECT_STREQ(text, "999,999.9 mg");
}

TEST(Nutrients, TheFileNamesAreFoundWithoutRegardToCase) {
    EXPECT_EQ(nutrient_by_file_name("saturated fat"), nutrient_saturated_fat);
    EXPECT_EQ(nutrient_by_file_name("SODIUM"), nutrient_sodium);
    EXPECT_EQ(nutrient_by_file_name("sodiu"), -1);
    EXPECT_EQ(nutrient_by_file_name("sodiumx"), -1);
    EXPECT_EQ(nutrient_by_file_name(""), -1);
}

}  // namespace
