// Reading a typed quantity into the 16 bits a line holds.
#pragma once

#include <cstdint>

// The largest quantity a line holds: 327.67 measures.
constexpr int16_t quantity_largest = 32767;
// Said on the message line whenever a quantity is held there.
constexpr const char* quantity_held_message = "Quantity held at 327.67";

// The text read as parse_number reads it, in hundredths; a value above 327.67 is held at 327.67 and
// `held` set (it is left alone otherwise), a negative one is 0.
int16_t parse_quantity(const char* text, bool& held);
// An amount typed in another unit, read as parse_number reads it, in hundredths: a negative one is 0,
// one with more whole digits than 32 bits of hundredths take is held at the largest they do.
uint32_t parse_amount(const char* text);
