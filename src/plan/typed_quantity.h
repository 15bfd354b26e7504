// Reading what is typed into a quantity: a number, a fraction or a mixed number, and a unit after it.
#pragma once

#include <cstdint>

// What the reader gives: the amount as an exact fraction of the unit typed (1 1/2 is 3/2, 1.25 is 125/100)
// and the unit's word as typed, blanks around it dropped; an empty unit means the food's own measure. On a
// refusal `reason` says why in one line of the message line and the rest is not to be used.
struct TypedQuantity {
    uint64_t numerator;
    uint32_t denominator;  // 1 to 1000
    char unit[16];
    const char* reason;    // nullptr when the text was read
};

// The most digits read: before the point (leading zeros aside), after it, and in either part of a fraction.
constexpr int typed_whole_digits = 7;
constexpr int typed_decimal_digits = 3;
constexpr int typed_fraction_digits = 3;

// Reads "85 g", "3 oz", "1/2", "1 1/2", "2 tbsp", ".5", "1.25 cup", "3/4cup", "" (nothing: 0). A plain
// number whose whole part has more digits than are read is more than a line holds and is read as 327.68,
// so that it is held there as a line has always held it; with a unit or a fraction it is refused.
TypedQuantity read_typed_quantity(const char* text);
