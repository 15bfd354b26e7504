// The conversion box: the units of the food's group listed, the unit and the amount asked for.
#include "lines/measure_conversion.h"

#include "plan/meal_lines.h"
#include "plan/measure_table.h"
#include "plan/quantity_text.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

constexpr int16_t unit_width = 8;

// Places in the side box: its headings, its notes, the listed units and the two fields.
constexpr int16_t heading_row = 4;
constexpr int16_t heading_column = 52;
constexpr int16_t note_column = 53;
constexpr int16_t entry_column = 54;
constexpr int16_t first_unit_row = 6;
constexpr int16_t unit_prompt_row = 14, unit_row = 15;
constexpr int16_t amount_prompt_row = 17, amount_row = 18;

void conversion_text(const char* text, int16_t row, int16_t column) {
    put_text(text, row, column, 0, attribute_box, side_box.right - 1);
}

// The box when the food's measure is in neither group; waits for a key.
void show_no_conversion(const char* measure) {
    int16_t after = put_text("Requires Measure ", heading_row, note_column, 0, attribute_box, side_box.right - 1);
    conversion_text(measure, heading_row, after);
    conversion_text(no_conversion_message, heading_row + 2, note_column);
    conversion_text("Press any key to continue ", heading_row + 4, note_column);
    read_key();
}

void show_unit_prompts(int16_t group) {
    fill_rect(side_box.top + 1, side_box.left + 1, side_box.bottom - 1, side_box.right - 1, attribute_box);
    put_text("Please enter one of listed values, or ESC to exit...", prompt_row, 1, attribute_field);
    conversion_text("Conversion from Measures:", heading_row, heading_column);
    for (int16_t row = 0; row < measure_group_rows; ++row)
        conversion_text(measure_table[group][row].name, screen_place(first_unit_row + row), entry_column);
    conversion_text("Enter unit to convert from:", unit_prompt_row, heading_column);
}

// The quantity an amount typed in unit `from` comes to, as measure_conversion gives it; `report` sounds
// and says so when it is held at the largest.
int16_t converted_quantity(MeasurePlace place, int16_t from, const char* amount_text, bool report) {
    // The amount is in the unit typed: only what it comes to in the food's measure is held.
    uint32_t amount = parse_amount(amount_text);
    if (amount == 0) return -1;
    int32_t result = convert_measure(amount, place.group, from, place.row);
    if (result >= 0) return static_cast<int16_t>(result);
    if (report) {
        alarm();
        show_message(quantity_held_message);
    }
    return quantity_largest;
}

// The amount being typed, for the program that ends in its field.
struct TypedAmount {
    MeasurePlace place;
    int16_t from;
    char text[unit_width + 1];
    QuantityTaker taker;
};

void apply_typed_amount(void* owner) {
    const TypedAmount& typed = *static_cast<const TypedAmount*>(owner);
    const int16_t quantity = converted_quantity(typed.place, typed.from, typed.text, false);
    if (quantity != -1) typed.taker.take(typed.taker.owner, quantity);
}

// Asks for the unit and the amount until both are good or ESC; the result as measure_conversion's.
int16_t ask_conversion(MeasurePlace place, int* ending_key, QuantityTaker taker) {
    for (;;) {
        show_unit_prompts(place.group);
        char unit[unit_width + 1] = "";
        // A unit not yet left has no amount to go with it: nothing is applied at a hang-up here.
        if (edit_field({unit_row, entry_column, unit_width}, unit, FieldType::words) == key_escape) return -1;
        hide_cursor();
        trim_trailing_blanks(unit);
        int16_t from = find_unit_in_group(place.group, unit);
        if (from < 0) {
            alarm();
            continue;
        }
        conversion_text("Enter quantity to convert:", amount_prompt_row, heading_column);
        TypedAmount typed{place, from, "", taker};
        int key = edit_field({amount_row, entry_column, unit_width}, typed.text, FieldType::amount,
                             {apply_typed_amount, &typed});
        hide_cursor();
        *ending_key = key;
        if (key == key_escape) return -1;
        return converted_quantity(place, from, typed.text, true);
    }
}

}  // namespace

int16_t measure_conversion(char* measure, int* ending_key, QuantityTaker taker) {
    uint8_t saved[rect_bytes(side_box_saved)];
    *ending_key = 0;
    hide_cursor();
    open_side_box(saved);

    trim_trailing_blanks(measure);
    MeasurePlace place = find_measure(measure);
    int16_t result = -1;
    if (place.group < 0)
        show_no_conversion(measure);
    else
        result = ask_conversion(place, ending_key, taker);

    restore_rect(side_box_saved, saved);
    clear_prompt_line();
    hide_cursor();
    return result;
}
