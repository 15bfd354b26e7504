// Conversion between quantities in hundredths and their text with one decimal.
#pragma once

#include <climits>
#include <cstdint>

void format_number(uint32_t value, char* text);
void format_short(uint16_t value, char* text);
int32_t parse_number(const char* text);
int16_t parse_short(const char* text);

// A whole number as fields and files write one: blanks, an optional '+' or '-', digits, read up to the
// first other character or `length` characters. The digits are gathered modulo 2^64, so that a reader
// that keeps 32 or 16 bits of them wraps as arithmetic of that width would.
struct WholeNumber {
    bool negative;
    uint64_t value;
    int digits;       // the digits read
    int significant;  // those of them after the leading zeros
};
WholeNumber read_whole_number(const char* text, int length = INT_MAX);
