// A typed quantity read in 32 bits and held at what a line holds, never wrapped.
#include "plan/quantity_text.h"

#include <cstdint>

#include "fooditems/number_text.h"

namespace {

// Whether the whole part of the text has more significant digits than a 32-bit number of hundredths
// can take without wrapping (its first run of digits, as parse_number reads it).
bool quantity_whole_too_long(const char* text) { return read_whole_number(text).significant > 7; }

}  // namespace

int16_t parse_quantity(const char* text, bool& held) {
    if (quantity_whole_too_long(text)) {
        held = true;
        return quantity_largest;
    }
    int32_t value = parse_number(text);
    if (value < 0) return 0;
    if (value > quantity_largest) {
        held = true;
        return quantity_largest;
    }
    return static_cast<int16_t>(value);
}

uint32_t parse_amount(const char* text) {
    if (quantity_whole_too_long(text)) return INT32_MAX;
    int32_t value = parse_number(text);
    return value < 0 ? 0u : static_cast<uint32_t>(value);
}
