// The spreadsheet of menus: one row for each line of a meal, as RFC 4180 has it (a header row, fields
// quoted where they need it, CR LF line ends), in UTF-8.
#pragma once

#include <cstddef>
#include <string>

#include "fooditems/meal_entry.h"
#include "plan/menu_lines.h"

// Columns after the exchange groups, such as nutrients of each line: up to csv_extra_columns_most.
constexpr int csv_extra_columns_most = 10;
struct CsvExtraColumns {
    int count;
    const char* const* names;  // the header of each, `count` of them
    // The text of column `column` (0 to count - 1) for the quantity of the line, into `text` (`size` bytes).
    void (*value)(const MealEntry& line, int column, char* text, size_t size);
};

// A field as it goes into a row: quoted when it holds a comma, a quote, CR or LF (a quote doubled), and
// a text that a spreadsheet would take for a formula (one beginning = + - @, TAB or CR) led by a '.
// `text` is UTF-8 already.
void csv_field(std::string& row, const char* text, bool is_text);

// The bytes of the spreadsheet of `count` menus: a header row, then every line of the six meals that
// names a food, menu by menu and meal by meal: menu, meal, food, quantity, measure, grams, calories,
// protein, fat and carbohydrate grams, the six groups' exchanges, all of the line's quantity, and the
// extra columns when `extra` is given. Names are turned from code page 437 into UTF-8.
std::string week_csv(const MenuLines* menus, int count, const CsvExtraColumns* extra);

// Writes `bytes` as the file `name` of the working directory, whole or not at all (write_file_whole); 0, or -1.
int csv_file_write(const char* name, const std::string& bytes);
