// The nutrition constants of the exchange groups.
#include "nutrition/exchange_groups.h"

#include "nutrition/exchange_values.h"

const char* const exchange_group_codes[exchange_groups] = {"MI", "VE", "FR", "BR", "ME", "FA"};

// Until every computation takes the values in force, these are the original edition's.
namespace {
constexpr const ExchangeGroupValues* edition = exchange_values_original.groups;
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

const int32_t calories_per_gram[3] = {4, 9, 4};
