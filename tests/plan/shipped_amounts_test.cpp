// Every food of the shipped table converts by weight and is said in household terms near what it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fooditems/item_file.h"
#include "fooditems/food_item.h"
#include "plan/food_amounts.h"
#include "plan/household_amounts.h"

namespace {

// Loads the foods of the shipped item file and checks their weight conversion and household
// wording. Each test reads the file anew, builds a FoodMeasure from an entry's measure and grams,
// and hands it to the amount functions. A file that cannot be opened gives an empty list, which
// the tests catch by asserting on the lookup or the count before using a food.
std::vector<MealEntry> shipped_foods() {
    std::vector<MealEntry> foods;
    FILE* file = std::fopen(KORVALE_SOURCE_DIR "/data/items.asc", "rb");
    if (!file) return foods;
    char line[item_line_length + 2];
    while (std::fread(line, 1, item_line_length, file) == static_cast<size_t>(item_line_length)) {
        line[item_record_length] = 0;
        if (std::strncmp(line, item_free_key, item_key_length) == 0) continue;
        MealEntry entry{};
        item_record_to_entry(line, &entry);
        foods.push_back(entry);
    }
    std::fclose(file);
    return foods;
}

// Matches by prefix, and the first food in file order wins. The pointer leads into the caller's
// vector, so that vector must outlive it.
const MealEntry* shipped_food(const std::vector<MealEntry>& foods, const char* name) {
    for (const MealEntry& food : foods)
        if (std::strncmp(food.name, name, std::strlen(name)) == 0) return &food;
    return nullptr;
}

TEST(ShippedAmounts, GrapesByWeightAsTheExchangeListsGiveThem) {
    const std::vector<MealEntry> foods = shipped_foods();
    const MealEntry* grapes = shipped_food(foods, "GRAPES,RED OR GREEN");
    ASSERT_NE(grapes, nullptr);
    FoodAmount amount = read_food_amount("3 oz", FoodMeasure{grapes->measure, grapes->grams});
    EXPECT_EQ(amount.quantity, 56);
    // The first division takes off the hundredths of a measure, the second the hundredths of a
    // calorie.
    EXPECT_EQ(amount.quantity * static_cast<int64_t>(grapes->calories) / 100 / 100, 58);  // calories
}

TEST(ShippedAmounts, EveryFoodByWeightAndSaidNearItsAmount) {
    const std::vector<MealEntry> foods = shipped_foods();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GT(foods.size(), 2000u);
    for (const MealEntry& food : foods) {
        const FoodMeasure measure{food.measure, food.grams};
        FoodAmount amount = read_food_amount("100 g", measure);
        if (food.grams > 0) {
            EXPECT_STREQ(amount.reason, "") << food.name;
        }
        for (int16_t quantity : {1, 33, 67, 100, 150, 275, 1000, 32767}) {
            HouseholdAmount said = household_amount(quantity, measure);
            ASSERT_GT(std::strlen(said.text), 0u) << food.name;
            // A text that fills the buffer fails too, since it may have been cut short.
            ASSERT_LT(std::strlen(said.text), sizeof said.text - 1) << food.name;
            // From one measure on, what is said is within a quarter of the amount.
            if (quantity >= 100 && std::strcmp(said.text, "a little") != 0) {
                // Multiplying by 4 keeps the quarter exact in integers: for 100, a difference of
                // 25 passes and 26 fails.
                EXPECT_LE(std::abs(said.quantity - quantity) * 4, quantity)
                    << food.name << " " << quantity << ": " << said.text;
            }
        }
    }
}

}  // namespace
