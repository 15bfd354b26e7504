// The two screens' fields: where each stands, its record columns, and storing what was typed into it.
#include "tables/item_fields.h"

#include <cstring>

#include "fooditems/index_entry.h"
#include "fooditems/item_index.h"
#include "screen/field_editor.h"
#include "screen/video.h"

namespace {

// The six groups' fields stand five columns apart from item_column_eu, so group 2 starts ten
// columns after it.
constexpr int16_t eu_column(int group) { return static_cast<int16_t>(item_column_eu + 5 * group); }

// The four flags after the record width are upper, names_food, leaves_line and counts_units, in
// that order. Grams and typical serving leave counts_units false, so typing them does not make
// compute_exchange_units run again.
const ItemField main_fields[main_item_fields] = {
    {4, 19, FieldType::item_name, item_column_name, item_width_name, true, true, false, false},
    {25, 8, FieldType::words, item_column_measure, item_width_measure, true, false, false, false},
    {35, 4, FieldType::decimal, item_column_calories, item_width_number, false, false, false, true},
    {41, 4, FieldType::decimal, item_column_grams, item_width_number, false, false, false, false},
    {47, 4, FieldType::decimal, item_column_protein, item_width_number, false, false, false, true},
    {53, 4, FieldType::decimal, item_column_fat, item_width_number, false, false, false, true},
    {59, 4, FieldType::decimal, item_column_carbohydrate, item_width_number, false, false, false, true},
    {65, 4, FieldType::decimal, item_column_typical_serving, item_width_typical_serving, true, false, false, false},
    {71, 3, FieldType::words, item_column_primary_eu, item_width_primary_eu, true, false, false, true},
};

// The name stays field 0 as in main_fields, over the same record columns. The primary code also
// shares its columns with the main screen, but is eight wide here and sets leaves_line, which no
// main field does.
const ItemField ex_units_fields_table[ex_units_fields] = {
    {4, 19, FieldType::item_name, item_column_name, item_width_name, true, true, false, false},
    {25, 8, FieldType::words, item_column_primary_eu, item_width_primary_eu, true, false, true, true},
    {35, 4, FieldType::decimal, eu_column(0), item_width_number, false, false, false, false},
    {41, 4, FieldType::decimal, eu_column(1), item_width_number, false, false, false, false},
    {47, 4, FieldType::decimal, eu_column(2), item_width_number, false, false, false, false},
    {53, 4, FieldType::decimal, eu_column(3), item_width_number, false, false, false, false},
    {59, 4, FieldType::decimal, eu_column(4), item_width_number, false, false, false, false},
    {65, 4, FieldType::decimal, eu_column(5), item_width_number, false, false, false, false},
};

// The record width of `field` filled from `text`: cut to it, blanks after it.
void padded_to_record(const ItemField& field, const char* text, char* out) {
    // Copying stops at the NUL or at the record width, and the blanks go on from the same i: "12"
    // for a width of 5 gives "12" and three blanks. No NUL is written.
    int16_t i = 0;
    for (; i < field.record_width && text[i] != '\0'; ++i)
        out[i] = field.upper ? static_cast<char>(item_case_fold(text[i])) : text[i];
    for (; i < field.record_width; ++i) out[i] = ' ';
}

}  // namespace

// The index is not checked: it must be below item_field_count for the same screen, as the two
// tables differ in length.
const ItemField& item_field(bool main_screen, int16_t field) {
    return main_screen ? main_fields[field] : ex_units_fields_table[field];
}

int16_t item_field_count(bool main_screen) { return main_screen ? main_item_fields : ex_units_fields; }

void item_field_text(bool main_screen, const ItemPageLine& line, int16_t field, char text[item_field_longest]) {
    const ItemField& f = item_field(main_screen, field);
    int16_t length = f.record_width;
    std::memcpy(text, line.text + f.record_column, static_cast<size_t>(length));
    text[length] = '\0';
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\0')) text[--length] = '\0';
}

// The text is brought to its record form before the comparison, so trailing blanks or a mere
// difference of letter case change nothing and set no flag.
bool store_item_field(ItemEditor& editor, ItemPageLine& line, int16_t field, const char* text) {
    const ItemField& f = item_field(editor.screen != ItemScreen::ex_units, field);
    char stored[item_field_longest];
    padded_to_record(f, text, stored);
    char* place = line.text + f.record_column;
    if (item_text_equal(place, stored, f.record_width)) return false;
    std::memcpy(place, stored, static_cast<size_t>(f.record_width));
    // Flags are only raised here. write_item_page clears line_changed after a successful write,
    // and compute_exchange_units clears units_source_changed once the units are recorded.
    line.line_changed = true;
    editor.page_dirty = true;
    if (f.names_food) editor.index_changed = true;
    if (f.counts_units) line.units_source_changed = true;
    return true;
}

void show_item_row(bool main_screen, int16_t row, const ItemPageLine& line, bool holds_record) {
    for (int16_t field = 0; field < item_field_count(main_screen); ++field) {
        const ItemField& f = item_field(main_screen, field);
        char text[item_field_longest] = "";
        if (holds_record) {
            // Fields follow one another in the record without a NUL between them, so the width
            // bounds the copy and the terminator is added here. Without a record the text stays
            // empty, and blanks overwrite what the row showed before.
            std::memcpy(text, line.text + f.record_column, static_cast<size_t>(f.record_width));
            text[f.record_width] = '\0';
        }
        char shown[item_field_longest];
        pad_right(f.width, text, shown);
        put_text(shown, row, f.screen_column, attribute_body);
    }
}
