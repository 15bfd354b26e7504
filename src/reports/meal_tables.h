// The two tables of a day's meals in a report: exchange units by group, then PFC grams.
#pragma once

#include <cstdint>

// Each row is written as its meal label and its values, followed by `row_end`; a blank line stands
// between the tables. Returns 0, or print_given_up when the user gave up at a prompt.
int16_t print_meal_tables(const uint16_t exchange_units[7][6], const int32_t pfc_grams[7][3], const char* row_end);
