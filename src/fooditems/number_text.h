// Conversion between quantities in hundredths and their text with one decimal.
#pragma once

#include <cstdint>

void format_number(uint32_t value, char* text);
void format_short(uint16_t value, char* text);
int32_t parse_number(const char* text);
int16_t parse_short(const char* text);
