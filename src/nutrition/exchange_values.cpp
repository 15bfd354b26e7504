// The built-in editions of the exchange values and the comparisons over value sets.
#include "nutrition/exchange_values.h"

// Holds the built-in value sets in one table and answers questions about a value set by walking
// its groups. Two sets match only when every calorie and gram figure is equal, and that comparison
// is also how a set is traced back to its edition.
const ExchangeEdition exchange_edition_list[exchange_editions] = {
    {"Korvale's own values (the older lists)", "exchorig.txt", exchange_values_original},
    {"Today's exchange lists (2014/2019)", "exch2019.txt", exchange_values_current},
};

const char* exchange_group_name(int group) {
    switch (group) {
    case group_milk: return "Milk";
    case group_vegetable: return "Vegetable";
    case group_fruit: return "Fruit";
    case group_bread: return "Bread";
    case group_meat: return "Meat";
    case group_fat: return "Fat";
    }
    // Reached only for a number outside the six groups, so the result can still be printed.
    return "";
}

bool same_exchange_values(const ExchangeValues& a, const ExchangeValues& b) {
    for (int group = 0; group < exchange_groups; ++group) {
        if (a.groups[group].calories != b.groups[group].calories) return false;
        for (int nutrient = 0; nutrient < exchange_nutrients; ++nutrient)
            if (a.groups[group].grams[nutrient] != b.groups[group].grams[nutrient]) return false;
    }
    return true;
}

const ExchangeEdition* exchange_edition_of(const ExchangeValues& values) {
    for (const ExchangeEdition& edition : exchange_edition_list)
        if (same_exchange_values(edition.values, values)) return &edition;
    return nullptr;
}

// Hundredths of a unit times whole kcal gives hundredths of a kcal directly: 150 of bread at 70
// makes 10500, which is 105 kcal.
int64_t exchange_units_calories(const uint16_t units[exchange_groups], const ExchangeValues& values) {
    int64_t hundredths = 0;
    for (int group = 0; group < exchange_groups; ++group)
        hundredths += int64_t{units[group]} * values.groups[group].calories;
    return hundredths;
}
