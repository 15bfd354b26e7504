// The exchange values as text: a line per group ("Fruit  60  0  0  15": calories, then grams of protein,
// fat and carbohydrate), blank lines and comments from '#' to the end of a line allowed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nutrition/exchange_values.h"

// The largest values a group takes: calories 1 to 999, grams 0 to 99, all whole numbers; the nutrient a
// group is counted by (protein and carbohydrate for milk, carbohydrate for vegetable, fruit and bread,
// protein for meat, fat for fat) at least 1 g.
constexpr int32_t exchange_calories_most = 999;
constexpr int32_t exchange_grams_most = 99;

constexpr int exchange_values_message_size = 80;

// What reading a text gave: the values, or the line found wrong (0 when no one line is: a group left
// out) and a message naming it, ready for the message line.
struct ExchangeValuesParse {
    bool ok;
    ExchangeValues values;
    int32_t line;
    char message[exchange_values_message_size];
};

// Reads `size` bytes of text (CR LF or LF lines); `file_name` starts each message ("exchval.txt line 4:
// ..."). Every group must have exactly one line.
ExchangeValuesParse parse_exchange_values(const char* text, size_t size, const char* file_name);

// Why a value set cannot be used, as "Fruit carbohydrate must be 1 to 99 g", into `message`; false when
// every value is within what a group takes.
bool exchange_values_fault(const ExchangeValues& values, char message[exchange_values_message_size]);

// The text of a values file: a comment naming the edition (or saying the values are the user's own),
// a heading comment and a line per group, CR LF. At most exchange_values_text_size bytes and a NUL.
constexpr size_t exchange_values_text_size = 640;
size_t format_exchange_values(const ExchangeValues& values, char text[exchange_values_text_size]);
