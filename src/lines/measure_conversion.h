// The measure conversion box (F6 on the Menu and Recipe screens): an amount in another unit, expressed in
// the food's own measure: by weight through the grams of its measure for every food, by volume for a food
// measured by volume.
#pragma once

#include <cstdint>

#include "fooditems/meal_entry.h"

// Returns the converted quantity in hundredths of the line's measure, or -1 when nothing is to change
// (ESC, a food whose record supports no conversion, an amount of 0); an amount that comes to more than a
// line holds is held at 327.67, with the alarm and a message. `ending_key` receives the key that ended the
// amount entry (0 when there was none), for the caller to act on.
// `taker` takes the quantity the amount being typed comes to when the program ends in that field (a
// hang-up), as ENTER there would give it to the caller.
struct QuantityTaker {
    void (*take)(void* owner, int16_t quantity);
    void* owner;
};
int16_t measure_conversion(const MealEntry& line, int* ending_key, QuantityTaker taker);

// Said when a line has no food to convert for.
constexpr const char* no_conversion_message = "No conversion available.";
