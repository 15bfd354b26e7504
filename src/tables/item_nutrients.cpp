// The nutrients screen's form: the side row's plain name and values as texts, typed back into the row.
#include "tables/item_nutrients.h"

#include <cstdio>
#include <cstring>

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/video.h"

namespace {

constexpr int16_t plain_name_row = 9;
constexpr int16_t plain_name_column = 27;
constexpr int16_t first_value_row = 11;
// Five values stand in each column, on rows 11 to 15.
constexpr int16_t value_columns[2] = {44, 70};
constexpr int16_t value_width = 8;
constexpr int16_t state_row = 19;
constexpr int16_t form_left = 25;
constexpr int16_t form_right = 77;

// The largest value a field takes: 8 characters in the side file.
constexpr int32_t tenths_most = 999999;     // 99999.9
// Checked after each digit, this limit also keeps the sum inside 32 bits: 99999999 * 10 + 9 is
// still below 2147483647.
constexpr int32_t whole_most = 99999999;

// Indexed by the value's number in the side row, so the order here must follow the side file's.
// The longest name fills 13 characters and its NUL the last one.
constexpr char value_names[side_value_count][14] = {
    "Fibre", "Sugars", "Saturated fat", "Cholesterol", "Sodium",
    "Potassium", "Phosphorus", "Calcium", "Iron", "Folate",
};

char* value_field(char* row, int value) { return row + side_column_values + value * side_value_width; }
const char* value_field(const char* row, int value) { return row + side_column_values + value * side_value_width; }

// Reads a typed value: blank is unknown; false for a text that is not a value of its form.
bool read_typed_value(const char* text, bool tenths, bool& known, int32_t& value) {
    // The result is in tenths where the value has a decimal: "12.5" gives 125, and "12" gives 12,
    // then 120. Blanks are skipped wherever they stand.
    known = false;
    value = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (const char* at = text; *at; ++at) {
        if (*at == ' ') continue;
        if (*at == '.') {
            if (point || !tenths) return false;
            point = true;
            continue;
        }
        if (*at < '0' || *at > '9') return false;
        if (point && ++decimals > 1) return false;
        value = value * 10 + (*at - '0');
        if (value > whole_most) return false;
        ++digits;
    }
    // No digits at all means unknown and is accepted, but a lone point is refused.
    if (digits == 0) return !point;
    if (tenths && decimals == 0) value *= 10;
    known = true;
    // The limit applies after scaling: "100000" as tenths has become 1000000, above 999999, and is
    // refused.
    return value <= (tenths ? tenths_most : whole_most);
}

void show_refusal(int value, bool tenths) {
    char text[80];
    if (tenths)
        std::snprintf(text, sizeof text, "%s takes a number with at most one decimal, up to 99999.9.", value_names[value]);
    else
        std::snprintf(text, sizeof text, "%s takes a whole number, up to 99999999.", value_names[value]);
    show_message(text);
}

}  // namespace

// Values run down the first column and then the second: field 8 is value 6, so row 12, column 70.
// Fields above 11 would index past value_columns.
FieldPlace nutrient_field_place(int16_t field) {
    if (field <= 1) return {plain_name_row, plain_name_column, side_plain_name_length};
    int value = field - 2;
    return {static_cast<int16_t>(first_value_row + value % 5), value_columns[value / 5], value_width};
}

// Whole-number values are edited as decimals too; a point typed into one is refused only when
// store_nutrient_field reads it.
FieldType nutrient_field_type(int16_t field) { return field <= 1 ? FieldType::item_name : FieldType::decimal; }

void nutrient_field_text(const ItemPageLine& line, int16_t field, char text[nutrient_text_longest]) {
    int length = field <= 1 ? side_plain_name_length : side_value_width;
    const char* from = field <= 1 ? line.side + side_column_plain_name : value_field(line.side, field - 2);
    int start = 0;
    if (field > 1) {
        // An unknown value becomes an empty text, the same form a blank entry has, so leaving it
        // blank compares equal and stores nothing.
        if (std::memcmp(from, " unknown", side_value_width) == 0) length = 0;
        while (start < length && from[start] == ' ') ++start;
    }
    std::memcpy(text, from + start, static_cast<size_t>(length - start));
    length -= start;
    text[length] = '\0';
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

// For fields 1 to 11; the food's own name goes through store_item_field instead.
bool store_nutrient_field(ItemEditor& editor, ItemPageLine& line, int16_t field, const char* text) {
    char before[nutrient_text_longest];
    nutrient_field_text(line, field, before);
    char typed[nutrient_text_longest];
    // The copy is cut to side_plain_name_length characters, which keeps the later copy into the
    // row inside the plain name's columns.
    std::snprintf(typed, sizeof typed, "%s", text);
    for (size_t end = std::strlen(typed); end > 0 && typed[end - 1] == ' ';) typed[--end] = '\0';
    // This comes before the side file check, so passing through an untouched field gives no
    // message when the file is missing. Texts are compared, not amounts: "12" typed over "12.0"
    // counts as a change.
    if (std::strcmp(before, typed) == 0) return false;
    if (editor.side_state != side_file_loaded) {
        show_message(editor.side_state == side_file_missing
                         ? "itemsext.asc is missing: there is no side file to write these to."
                         : "itemsext.asc is not one line per food: it is not written.");
        return false;
    }
    if (field <= 1) {
        // The columns are blanked first so that a shorter name leaves no tail of the old one; the
        // NUL is not copied.
        std::memset(line.side + side_column_plain_name, ' ', side_plain_name_length);
        std::memcpy(line.side + side_column_plain_name, typed, std::strlen(typed));
    } else {
        int value = field - 2;
        bool tenths = side_value_in_tenths(value);
        bool known = false;
        int32_t amount = 0;
        // The value is read into locals first, so a refused text leaves the row as it was.
        if (!read_typed_value(typed, tenths, known, amount)) {
            show_refusal(value, tenths);
            return false;
        }
        side_value_field(known, amount, tenths, value_field(line.side, value));
    }
    // line_changed is left alone: write_item_page then writes the side row along with the food's
    // record as the table holds it, not with this page's text.
    line.side_typed = true;
    editor.page_dirty = true;
    return true;
}

void show_nutrient_form(const ItemEditor& editor, const ItemPageLine& line, bool holds_record) {
    char text[nutrient_text_longest];
    text[0] = '\0';
    if (holds_record) nutrient_field_text(line, 1, text);
    char shown[nutrient_text_longest + 1];
    pad_right(side_plain_name_length, text, shown);
    put_text(shown, plain_name_row, plain_name_column, attribute_body);
    for (int16_t field = 2; field < nutrient_screen_fields; ++field) {
        FieldPlace place = nutrient_field_place(field);
        text[0] = '\0';
        if (holds_record) nutrient_field_text(line, field, text);
        pad_right(value_width, text, shown);
        put_text(shown, place.row, place.column, attribute_body);
    }
    // The state row is cleared each time, because a side file in step writes nothing there and an
    // earlier message would remain.
    fill_rect(state_row, form_left, state_row, form_right, attribute_body);
    if (editor.side_state == side_file_missing)
        put_text("No itemsext.asc: every value unknown.", state_row, form_left + 1, attribute_body);
    else if (editor.side_state == side_file_refused)
        put_text("itemsext.asc is not in step: values unknown.", state_row, form_left + 1, attribute_body);
}
