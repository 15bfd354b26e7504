// The exchange values: calories and grams of protein, fat and carbohydrate in one exchange of each group,
// and the two editions built into the program.
#pragma once

#include <cstdint>

#include "nutrition/exchange_groups.h"

// The grams of one exchange, in the order protein, fat, carbohydrate.
constexpr int exchange_nutrients = 3;
constexpr int nutrient_protein = 0;
constexpr int nutrient_fat = 1;
constexpr int nutrient_carbohydrate = 2;

struct ExchangeGroupValues {
    int32_t calories;
    int32_t grams[exchange_nutrients];
};

// One value set for the six groups, in the order of every table of groups.
struct ExchangeValues {
    ExchangeGroupValues groups[exchange_groups];
};

// The values the program has always used; every diet and food table made before the values became a
// choice was made with them.
constexpr ExchangeValues exchange_values_original = {{
    {80, {8, 0, 12}},
    {25, {2, 0, 5}},
    {40, {0, 0, 10}},
    {70, {2, 0, 15}},
    {55, {7, 3, 0}},
    {45, {0, 5, 0}},
}};

// Today's exchange lists for diabetes (the 2014 and 2019 editions): fat-free and low-fat milk,
// non-starchy vegetables, fruits, starch, lean protein, fats.
constexpr ExchangeValues exchange_values_current = {{
    {100, {8, 2, 12}},
    {25, {2, 0, 5}},
    {60, {0, 0, 15}},
    {80, {3, 1, 15}},
    {45, {7, 2, 0}},
    {45, {0, 5, 0}},
}};

// An edition the program offers: its name for the screen, the file of data/ that holds it, its values.
struct ExchangeEdition {
    char name[40];
    char shipped_file[13];  // a DOS name: 8 + 1 + 3
    ExchangeValues values;
};

constexpr int exchange_editions = 2;
// The original edition first: it is the one in force when a working directory has no values file.
extern const ExchangeEdition exchange_edition_list[exchange_editions];

bool same_exchange_values(const ExchangeValues& a, const ExchangeValues& b);
// The edition whose values these are, or nullptr for values of the user's own.
const ExchangeEdition* exchange_edition_of(const ExchangeValues& values);

// The group's name as the values file and the screens write it: "Milk", "Vegetable", ... "Fat".
const char* exchange_group_name(int group);

// Calories in hundredths of a kcal of six group counts given in hundredths of a unit.
int64_t exchange_units_calories(const uint16_t units[exchange_groups], const ExchangeValues& values);
