// Exchange units of one food: the six group counts computed from its protein, fat and carbohydrate.
#pragma once

#include "nutrition/exchange_groups.h"
#include "nutrition/exchange_values.h"

// The working values the computation draws down as it assigns units to groups, in grams.
struct ExchangeUnitWork {
    float protein;
    float fat;
    float carbohydrate;
};

// Result slots, in the order the food table stores them: the exchange groups.
constexpr int exchange_unit_milk = group_milk;
constexpr int exchange_unit_vegetable = group_vegetable;
constexpr int exchange_unit_fruit = group_fruit;
constexpr int exchange_unit_bread = group_bread;
constexpr int exchange_unit_meat = group_meat;
constexpr int exchange_unit_fat = group_fat;
constexpr int exchange_unit_groups = exchange_groups;

// Width of one exchange-unit text field in a food record.
constexpr int exchange_unit_field_width = 4;

// Fills results[6] (milk, vegetable, fruit, bread, meat, fat) from the food's values, under the exchange
// values `values` (a group whose unit holds none of the nutrient it is counted by gets no units), and the first
// two characters of its primary group code ("MI", "VE", "FR", "BR", "ME", "FA", case kept), so a
// pointer into a record's code field will do. The primary group's units are counted by the nutrient
// its list is defined by (carbohydrate for vegetable, fruit and bread, protein for meat, fat for fat,
// the smaller of protein and carbohydrate for milk); carbohydrate left counts as bread, protein left as
// meat with the fat it holds, fat left as fat. A count under a tenth of a unit is none; protein or
// carbohydrate left after the primary group counts only from half a unit, and after a vegetable, fruit,
// meat or fat only from half a unit for each of its units. Returns false, with every result 0, when the
// code names no group; the caller then asks for one. A value that is negative or not a number counts as 0.
// A food with less of a nutrient than its units hold keeps its units: what is left never goes below 0.
bool exchange_units_from_values(const ExchangeValues& values, ExchangeUnitWork work, const char* primary_code,
                                float results[exchange_unit_groups]);

// Writes a count as the food record shows it: 4 characters, left-justified, blank-filled,
// no terminator added beyond field[4] = '\0'.
void format_exchange_unit(float value, char field[exchange_unit_field_width + 1]);
