// Quantities in hundredths to text with one decimal, and typed or stored text back to hundredths.
#include "fooditems/number_text.h"

#include <cstdio>

namespace {

// The tenths shown for a remainder 0-99: x.x5 rounds down, 96-99 carry into the whole part.
void number_tenths(uint32_t remainder, char& tenth, bool& carry) {
    carry = remainder >= 96;
    uint32_t digit = carry ? 0 : (remainder + 4) / 10;
    tenth = static_cast<char>('0' + digit);
}

bool number_is_digit(char c) { return c >= '0' && c <= '9'; }

bool number_is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The piece of a number text the two parsers share: where the whole part ends and the fraction.
struct NumberPieces {
    int whole_length;  // characters before the first point, at most 10
    uint32_t fraction; // hundredths, 0 to 99
};

NumberPieces number_pieces(const char* text) {
    NumberPieces pieces{0, 0};
    while (pieces.whole_length < 10 && text[pieces.whole_length] != 0 && text[pieces.whole_length] != '.')
        ++pieces.whole_length;
    int point = pieces.whole_length;
    if (point >= 10 || text[point] != '.') return pieces;
    if (point + 1 < 10 && number_is_digit(text[point + 1])) {
        pieces.fraction = static_cast<uint32_t>(text[point + 1] - '0') * 10;
        if (point + 2 < 10 && number_is_digit(text[point + 2]))
            pieces.fraction += static_cast<uint32_t>(text[point + 2] - '0');
    }
    return pieces;
}

// The whole part read as a decimal integer after any white space, wrapping in 32 bits.
uint32_t number_whole(const char* text, int length) {
    int i = 0;
    while (i < length && number_is_blank(text[i])) ++i;
    WholeNumber whole = read_whole_number(text + i, length - i);
    uint32_t value = static_cast<uint32_t>(whole.value);
    return whole.negative ? 0u - value : value;
}

}  // namespace

WholeNumber read_whole_number(const char* text, int length) {
    WholeNumber number{false, 0, 0, 0};
    int i = 0;
    while (i < length && text[i] == ' ') ++i;
    if (i < length && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
    for (; i < length && number_is_digit(text[i]); ++i) {
        number.value = number.value * 10u + static_cast<uint64_t>(text[i] - '0');
        ++number.digits;
        if (number.significant > 0 || text[i] != '0') ++number.significant;
    }
    return number;
}

void format_number(uint32_t value, char* text) {
    if (value == 0) {
        text[0] = ' ';
        text[1] = 0;
        return;
    }
    char tenth;
    bool carry;
    number_tenths(value % 100, tenth, carry);
    uint32_t whole = value / 100 + (carry ? 1 : 0);
    std::snprintf(text, 13, "%lu.%c", static_cast<unsigned long>(whole), tenth);
}

void format_short(uint16_t value, char* text) { format_number(value, text); }

int32_t parse_number(const char* text) {
    NumberPieces pieces = number_pieces(text);
    uint32_t result = number_whole(text, pieces.whole_length) * 100u + pieces.fraction;
    return static_cast<int32_t>(result);
}

int16_t parse_short(const char* text) {
    NumberPieces pieces = number_pieces(text);
    uint16_t whole = static_cast<uint16_t>(number_whole(text, pieces.whole_length));
    uint16_t result = static_cast<uint16_t>(whole * 100u + pieces.fraction);
    return static_cast<int16_t>(result);
}
