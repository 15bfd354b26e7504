// Amounts said as a client measures them: spoons and cups in common fractions, ounces, counts in halves;
// and exchanges in whole and half units.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plan/food_amounts.h"

// An amount as said, and the same amount in the food's own measure, exactly (numerator / denominator of
// one measure) and in hundredths (rounded, held at 327.67), so that what is printed beside it is worked
// out from what is said.
struct HouseholdAmount {
    char text[32];
    uint64_t numerator;
    uint64_t denominator;
    int16_t quantity;
};

// `quantity` hundredths of the food's measure said as a client measures it, the nearest of:
// - a food measured by volume: 1/8, 1/4, 1/2 or 3/4 tsp and whole teaspoons with them below a tablespoon,
//   whole and half tablespoons below 1/4 cup, then cups with 1/4, 1/3, 1/2, 2/3 or 3/4 ("2/3 tbsp" is
//   "2 tsp", "0.06 cup" is "1 tbsp", "0.4 cup" is "1/3 cup"); a food measured in fl oz in whole and
//   half fluid ounces from 1 fl oz in place of cups;
// - a food measured by weight: ounces with 1/4, 1/2 or 3/4 below a pound, then pounds with the same;
// - a counted food ("medium", "slice"): halves ("0.8 medium" is "1 medium"), or by weight in ounces when
//   it is less than a half, the grams of one are known and it weighs half an ounce or more ("0.3 medium"
//   of a 182 g apple is "2 oz", "0.4 cookie" of 12 g is "1/2 cookie").
// Of two as near, the larger. An amount nearer to nothing than to any of these is "a little", said as
// the amount itself; 0 (or below) is "0" and the measure.
HouseholdAmount household_amount(int16_t quantity, const FoodMeasure& food);

// A value given per one measure (calories, grams, exchange units) for the amount as said, rounded to
// the nearest unit of the value.
int64_t said_share(int64_t per_measure, const HouseholdAmount& amount);

// Hundredths of an exchange unit rounded to whole and half units (a quarter rounds up to a half).
uint32_t exchange_halves(uint32_t hundredths);
// Those halves as a client reads them: "0", "1/2", "1", "1 1/2". At least 16 bytes.
void exchange_halves_text(uint32_t hundredths, char* text, size_t size);
