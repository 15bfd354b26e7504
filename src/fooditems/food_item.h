// The layout of one items.asc record: 100 characters and CR LF, fields in fixed columns.
#pragma once

#include <cstdint>

constexpr const char* item_file_name = "items.asc";

constexpr int item_record_length = 100;  // characters of a record, without the line end
constexpr int item_line_length = 102;    // bytes from one record to the next
constexpr int item_name_length = 19;     // characters of a name that the Menu and Recipe functions use

// Columns of the fields (0-based) and their widths.
constexpr int item_column_name = 0;
constexpr int item_width_name = 20;
constexpr int item_column_typical_serving = 25;
constexpr int item_width_typical_serving = 4;
constexpr int item_column_measure = 30;
constexpr int item_width_measure = 9;
constexpr int item_column_grams = 40;
constexpr int item_column_calories = 45;
constexpr int item_column_protein = 50;
constexpr int item_column_fat = 55;
constexpr int item_column_carbohydrate = 60;
constexpr int item_column_eu = 65;  // Milk; group k begins at item_column_eu + 5 * k
constexpr int item_column_primary_eu = 95;
constexpr int item_width_primary_eu = 2;
constexpr int item_column_kept = 98;
constexpr int item_column_filler = 99;
// A number field is 4 characters; it is read together with its separator, 5 characters.
constexpr int item_width_number = 4;
constexpr int item_width_number_read = 5;

// Columns 0-3 of a free record.
constexpr const char* item_free_key = "~~~~";
constexpr int item_key_length = 4;

inline long item_record_offset(uint16_t record) { return static_cast<long>(record) * item_line_length; }
