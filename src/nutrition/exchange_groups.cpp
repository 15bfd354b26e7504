// The nutrition constants of the exchange groups.
#include "nutrition/exchange_groups.h"

// Supplies the constants for exchange computations; a group's number picks its row in the first
// three tables, so their orders must match.
const char* const exchange_group_codes[exchange_groups] = {"MI", "VE", "FR", "BR", "ME", "FA"};

const int32_t calories_per_exchange[exchange_groups] = {80, 25, 40, 70, 55, 45};

const int32_t exchange_grams[exchange_groups][3] = {
    {8, 0, 12}, {2, 0, 5}, {0, 0, 10}, {2, 0, 15}, {7, 3, 0}, {0, 5, 0},
};

const int32_t calories_per_gram[3] = {4, 9, 4};
