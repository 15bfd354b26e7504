// A quantity typed in a line's quantity field, with a unit or a fraction, taken into the line's own measure.
#pragma once

#include "fooditems/meal_entry.h"

// The cells the quantity field takes while typed, those the quantity is shown in: "1 1/2 cup", "12 fl oz",
// "1.5 tbsp" fit.
constexpr int16_t quantity_field_width = 9;

// What typing did to a line.
enum class TypedLineQuantity { changed, unchanged, refused };

// Reads `text` ("1.5", "1 1/2", "85 g", "3 oz", "2 tbsp") and, when it converts, sets the line's quantity
// in hundredths of its measure. `report`: a refusal sounds the alarm and says why on the message line, as
// does a quantity held at 327.67. A line without a food takes a plain number only.
TypedLineQuantity apply_line_quantity(MealEntry& entry, const char* text, bool report);
