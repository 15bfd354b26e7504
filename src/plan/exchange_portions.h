// One exchange of a group worked out for a food: how much of it a portion list gives as one choice.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/household_amounts.h"

// What one exchange of a group holds under the values in force, in hundredths of a calorie and of a gram.
// (The nutrition layer's table of exchange values is handed in through this record.)
struct PortionExchange {
    int32_t calories;
    int32_t protein;
    int32_t fat;
    int32_t carbohydrate;
};

// One exchange's amount of a food: in hundredths of its measure and as a client measures it. A refusal has
// `reason` non-empty (one line of at most 79 characters) and the rest unused.
struct ExchangePortion {
    int16_t quantity;
    HouseholdAmount said;
    char reason[80];
};

// The amount of `food` (its values per one measure) that holds one exchange of `group` (group_milk to
// group_fat), counted by the nutrient the group is counted by, as the food's exchange units are:
// carbohydrate for vegetable, fruit and bread, protein for meat, fat for fat, and for milk the amount in
// which both its protein and its carbohydrate make one exchange. A group whose exchange holds none of
// that nutrient is counted by calories. Refused when the food holds none of it, or when more than 327.67
// measures would be needed.
ExchangePortion exchange_portion(const MealEntry& food, int group, const PortionExchange& exchange);
