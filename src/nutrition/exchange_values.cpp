// The built-in editions of the exchange values, the comparisons over value sets, and the constants of
// the original edition for the computations not yet given the values in force.
#include "nutrition/exchange_values.h"

const ExchangeEdition exchange_edition_list[exchange_editions] = {
    {"Korvale's own values (the older lists)", "exchorig.txt", exchange_values_original},
    {"Today's exchange lists (2014/2019)", "exch2019.txt", exchange_values_current},
};

// Until every computation takes the values in force, these are the original edition's.
namespace {
constexpr const ExchangeGroupValues* edition = exchange_values_original.groups;
// The tables are constants, there before any code that reads them runs.
static_assert(edition[group_fruit].calories == 40 && edition[group_meat].grams[1] == 3, "the original edition");
}  // namespace

const int32_t calories_per_exchange[exchange_groups] = {
    edition[0].calories, edition[1].calories, edition[2].calories,
    edition[3].calories, edition[4].calories, edition[5].calories,
};

const int32_t exchange_grams[exchange_groups][3] = {
    {edition[0].grams[0], edition[0].grams[1], edition[0].grams[2]},
    {edition[1].grams[0], edition[1].grams[1], edition[1].grams[2]},
    {edition[2].grams[0], edition[2].grams[1], edition[2].grams[2]},
    {edition[3].grams[0], edition[3].grams[1], edition[3].grams[2]},
    {edition[4].grams[0], edition[4].grams[1], edition[4].grams[2]},
    {edition[5].grams[0], edition[5].grams[1], edition[5].grams[2]},
};

const char* const exchange_group_names[exchange_groups] = {"Milk", "Vegetable", "Fruit", "Bread", "Meat", "Fat"};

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

int64_t exchange_units_calories(const uint16_t units[exchange_groups], const ExchangeValues& values) {
    int64_t hundredths = 0;
    for (int group = 0; group < exchange_groups; ++group)
        hundredths += int64_t{units[group]} * values.groups[group].calories;
    return hundredths;
}
