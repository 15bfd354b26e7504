// The quantity field's text read exactly: the number as a fraction, then the unit word after it.
#include "plan/typed_quantity.h"

#include <cctype>
#include <cstring>

namespace {

constexpr const char* reason_no_number = "Type a number first: 1.5, 1/2, 1 1/2 or 85 g";
constexpr const char* reason_negative = "A quantity cannot be below 0";
constexpr const char* reason_bad_fraction = "A fraction is two whole numbers about a bar: 1/2, 3/4, 1 1/2";
constexpr const char* reason_zero_denominator = "Nothing to divide by: the number under the bar is 0";
constexpr const char* reason_mixed_fraction = "After a whole number the fraction is below 1: 1 1/2, not 1 3/2";
constexpr const char* reason_too_many_digits = "Too many digits: up to 7 before the point, 3 after it or 3 about a bar";
constexpr const char* reason_unit_word = "After the number a unit word, if any: 85 g, 2 tbsp, 1 1/2 cups";
constexpr const char* reason_long_unit = "Unknown unit: type g, oz, lb, tsp, tbsp, fl oz, cup, pint, quart, liter";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A run of digits: its value (while it has no more than 9 significant digits), how many it has
// significant, and how many there are.
struct Digits {
    uint64_t value;
    int significant;
    int count;
};

Digits read_digits(const char*& text) {
    Digits digits{0, 0, 0};
    for (; is_digit(*text); ++text, ++digits.count) {
        if (digits.significant == 0 && *text == '0') continue;
        if (++digits.significant <= 9) digits.value = digits.value * 10 + static_cast<uint64_t>(*text - '0');
    }
    return digits;
}

// The digits after a point as a fraction of 1000; false when more than three are not trailing zeros.
bool read_decimals(const char*& text, uint64_t& thousandths) {
    thousandths = 0;
    int place = 0;
    for (; is_digit(*text); ++text, ++place) {
        if (place < typed_decimal_digits)
            thousandths = thousandths * 10 + static_cast<uint64_t>(*text - '0');
        else if (*text != '0')
            return false;
    }
    for (; place < typed_decimal_digits; ++place) thousandths *= 10;
    return true;
}

TypedQuantity refused(const char* reason) {
    TypedQuantity quantity{0, 1, "", reason};
    return quantity;
}

// The fraction "n/d" from the bar on, the numerator read already; a refusal leaves `reason` set.
void read_fraction(const char*& text, const Digits& numerator, TypedQuantity& quantity) {
    ++text;  // the bar
    Digits denominator = read_digits(text);
    if (denominator.count == 0) {
        quantity.reason = reason_bad_fraction;
    } else if (numerator.significant > typed_fraction_digits || denominator.significant > typed_fraction_digits) {
        quantity.reason = reason_too_many_digits;
    } else if (denominator.value == 0) {
        quantity.reason = reason_zero_denominator;
    } else {
        quantity.numerator = numerator.value;
        quantity.denominator = static_cast<uint32_t>(denominator.value);
    }
}

// The number at the start of the text: a whole number, a decimal, a fraction or a mixed number.
TypedQuantity read_number(const char*& text, bool& long_plain) {
    TypedQuantity quantity{0, 1, "", nullptr};
    Digits whole = read_digits(text);
    const bool too_long = whole.significant > typed_whole_digits;
    if (*text == '/') {
        if (whole.count == 0) return refused(reason_bad_fraction);
        read_fraction(text, whole, quantity);
        return quantity;
    }
    if (*text == '.') {
        ++text;
        uint64_t thousandths = 0;
        if (!read_decimals(text, thousandths)) return refused(reason_too_many_digits);
        quantity.numerator = whole.value * 1000 + thousandths;
        quantity.denominator = 1000;
    } else {
        if (whole.count == 0) return refused(reason_no_number);
        quantity.numerator = whole.value;
    }
    const char* after = text;
    while (is_blank(*after)) ++after;
    if (is_digit(*after)) {
        // A mixed number: the whole part, a blank, then a fraction below 1.
        if (quantity.denominator != 1) return refused(reason_bad_fraction);
        text = after;
        Digits numerator = read_digits(text);
        if (*text != '/') return refused(reason_bad_fraction);
        read_fraction(text, numerator, quantity);
        if (quantity.reason) return quantity;
        if (quantity.numerator >= quantity.denominator) return refused(reason_mixed_fraction);
        if (too_long) return refused(reason_too_many_digits);
        quantity.numerator += whole.value * quantity.denominator;
        return quantity;
    }
    long_plain = too_long;
    return quantity;
}

}  // namespace

TypedQuantity read_typed_quantity(const char* text) {
    while (is_blank(*text)) ++text;
    if (*text == 0) return TypedQuantity{0, 1, "", nullptr};
    if (*text == '-') return refused(reason_negative);
    if (!is_digit(*text) && *text != '.') return refused(reason_no_number);
    bool long_plain = false;
    TypedQuantity quantity = read_number(text, long_plain);
    if (quantity.reason) return quantity;
    if (*text == '/') return refused(reason_bad_fraction);
    while (is_blank(*text)) ++text;
    size_t length = std::strlen(text);
    while (length > 0 && is_blank(text[length - 1])) --length;
    if (length > 0 && !std::isalpha(static_cast<unsigned char>(text[0]))) return refused(reason_unit_word);
    if (length >= sizeof quantity.unit) return refused(reason_long_unit);
    std::memcpy(quantity.unit, text, length);
    quantity.unit[length] = 0;
    if (long_plain) {
        if (length > 0) return refused(reason_too_many_digits);
        // More than a line holds: just above its largest quantity, so that it is held there.
        quantity.numerator = 32768;
        quantity.denominator = 100;
    }
    return quantity;
}
