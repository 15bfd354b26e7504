// itemsext.asc, the food table's side file: one 143-byte line per record of items.asc, in the same order,
// with the food's plain name and ten more values per measure. Checked against the table on load; a change
// of the table writes the lines of the records it writes in the same crash-safe change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* side_file_name = "itemsext.asc";
constexpr int side_line_length = 143;     // with CR LF
constexpr int side_row_length = 141;      // without
constexpr int side_key_length = 20;       // columns 0-19: the name as columns 0-19 of its record
constexpr int side_column_bar = 20;
constexpr int side_column_plain_name = 21;
constexpr int side_plain_name_length = 40;
constexpr int side_column_values = 61;
constexpr int side_value_width = 8;
constexpr int side_value_count = 10;
// Columns 21-140: what an items.new line may carry after its '|' at column 100.
constexpr int side_extension_length = side_row_length - side_column_plain_name;

// The values in the order of the line: fibre, sugars, saturated fat (g, 1 decimal), cholesterol, sodium,
// potassium, phosphorus, calcium (mg, whole), iron (mg, 1 decimal), folate (ug, whole).
enum SideValue {
    side_fibre, side_sugars, side_saturated_fat, side_cholesterol, side_sodium,
    side_potassium, side_phosphorus, side_calcium, side_iron, side_folate,
};
// Whether a value is given in tenths (one decimal) rather than whole.
bool side_value_in_tenths(int value);

struct SideFood {
    std::string plain_name;                // trailing blanks removed; empty: none
    bool known[side_value_count];          // false: " unknown"
    int32_t values[side_value_count];      // in tenths where side_value_in_tenths, else whole
};

enum SideFileState {
    side_file_missing,   // no itemsext.asc: every value unknown
    side_file_loaded,
    side_file_refused,   // not of the form, or not one line per record: every value unknown
};

struct SideFileLoad {
    SideFileState state;
    int32_t line;                 // for side_file_refused: the line at fault, from 1 (0 for the size)
    std::vector<SideFood> foods;  // one per record of the table; all unknown unless loaded
};

// Checks `bytes` (the side file) against the table `table` (whole records) and reads it: one SideFood per
// record, unknown for a line whose key is not its record's name.
SideFileLoad side_file_read(const std::vector<char>& bytes, bool present, const std::vector<char>& table);
// Reads itemsext.asc from the current directory (refused by its size, never read, when it is larger than
// one line per record of the table) and checks it as side_file_read does.
SideFileLoad side_file_load(const std::vector<char>& table);
// The message of a refused side file, e.g. "itemsext.asc: line 3 is not a line of the side file; every
// value unknown."
std::string side_file_fault_text(const SideFileLoad& load);

// The row of `record` as itemsext.asc holds it now, into `row` (141 bytes), for a table of `table_records`:
// side_file_loaded; side_file_missing without the file; side_file_refused when it is not one line per record
// or the row is not of the form. `row` is then blank and every value unknown, keyed by nothing.
SideFileState side_row_read(uint16_t record, int32_t table_records, char* row);
// A field of the values as the side file writes it (8 characters): " unknown", or right-justified digits,
// with one decimal for a value in tenths.
void side_value_field(bool known, int32_t value, bool tenths, char* field);
// Whether `row` (141 bytes) is of the side file's form.
bool side_row_valid(const char* row);
// The row for `record_text` (its new 100 characters): the key from its name, and the plain name and values
// of `old_row` (141 bytes, or nullptr) kept when its key is `old_record`'s name, else blank and unknown.
void side_row_for(const char* record_text, const char* old_record, const char* old_row, char* row);
// Columns 21-140 (side_extension_length bytes, no end mark) for `food`: its plain name, cut at 40 characters
// (characters outside printable ASCII taken as blanks), and its values, a value too large for its field
// written as unknown.
void side_extension_of(const SideFood& food, char* extension);
// The row for a food added with `extension` (columns 21-140, 120 bytes, or nullptr: blank and unknown).
void side_row_added(const char* record_text, const char* extension, char* row);
