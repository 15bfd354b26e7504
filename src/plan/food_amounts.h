// An amount typed in any unit expressed in a food's own measure: by weight through the grams of its measure,
// by volume within the volumes, or refused with the reason.
#pragma once

#include <cstdint>

#include "plan/typed_quantity.h"

// What a food's record says of its measure: the measure's text (ended by a NUL, trailing blanks allowed)
// and the whole grams one measure weighs (a line's `measure` and `grams`).
struct FoodMeasure {
    const char* measure;
    int16_t grams;
};

// The amount in hundredths of the food's measure. A refusal has `reason` non-empty (one line of at most
// 79 characters) and `quantity` 0, to be left unused; an amount above what a line holds is 327.67 with
// `held` set, to be said with quantity_held_message.
struct FoodAmount {
    int16_t quantity;
    bool held;
    char reason[80];
};

// The typed amount in the food's measure. No unit, or the measure's own word, is the food's measure as it
// stands. A weight (g, oz, lb) converts for every food: among the weights by the conversion table for a
// food measured by weight, else through the grams of one measure, rounded to the nearest hundredth. A
// volume converts by the table for a food measured by volume, truncated to hundredths as the table always
// has; a food measured by weight or counted ("medium", "slice") has no volume and refuses it.
FoodAmount convert_food_amount(const TypedQuantity& typed, const FoodMeasure& food);
// The text read (read_typed_quantity) and converted.
FoodAmount read_food_amount(const char* text, const FoodMeasure& food);
