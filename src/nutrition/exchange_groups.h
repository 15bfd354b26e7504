// The six exchange groups and the nutrition constants every computation of exchange units shares.
#pragma once

#include <cstdint>

// ExchangeGroup values, in the order of every table of groups.
constexpr int group_milk = 0;
constexpr int group_vegetable = 1;
constexpr int group_fruit = 2;
constexpr int group_bread = 3;
constexpr int group_meat = 4;
constexpr int group_fat = 5;
constexpr int exchange_groups = 6;

// The two-letter codes the food item table uses.
extern const char exchange_group_codes[exchange_groups][3];

// The calories and grams of one exchange of each group are a choice: exchange_values.h.
// Calories in one gram of protein, fat and carbohydrate.
extern const int32_t calories_per_gram[3];

// Meal values; tables of meals have a seventh row for the day's Total.
constexpr int meal_breakfast = 0;
constexpr int meal_am_snack = 1;
constexpr int meal_lunch = 2;
constexpr int meal_pm_snack = 3;
constexpr int meal_supper = 4;
constexpr int meal_bedtime = 5;
constexpr int meals = 6;
