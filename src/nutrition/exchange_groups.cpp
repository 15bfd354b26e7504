// The codes of the exchange groups and the calories of a gram of each nutrient.
#include "nutrition/exchange_groups.h"

const char exchange_group_codes[exchange_groups][3] = {"MI", "VE", "FR", "BR", "ME", "FA"};

const int32_t calories_per_gram[3] = {4, 9, 4};
