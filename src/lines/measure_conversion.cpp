// The conversion box: the units the food converts from listed, the unit and the amount asked for.
#include "lines/measure_conversion.h"

#include <cstdio>
#include <cstring>

#include "plan/food_amounts.h"
#include "plan/meal_lines.h"
#include "plan/quantity_text.h"
#include "plan/quantity_units.h"
#include "plan/typed_quantity.h"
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
constexpr int16_t note_row = 13;
constexpr int16_t unit_prompt_row = 14, unit_row = 15;
constexpr int16_t amount_prompt_row = 17, amount_row = 18;

// The units listed for each kind of measure, as the box shows them.
using UnitWord = char[6];
constexpr UnitWord weight_units[] = {"oz", "lbs", "grams"};
constexpr UnitWord volume_units[] = {"tsp", "tbsp", "fl oz", "cup", "pint", "quart", "liter"};
constexpr UnitWord count_units[] = {"g", "oz", "lb"};

void conversion_text(const char* text, int16_t row, int16_t column) {
    put_text(text, row, column, 0, attribute_box, side_box.right - 1);
}

// The box when the food's record supports no conversion at all; waits for a key.
void show_no_conversion(const char* measure, const char* reason) {
    int16_t after = put_text("Requires Measure ", heading_row, note_column, 0, attribute_box, side_box.right - 1);
    conversion_text(measure, heading_row, after);
    conversion_text(no_conversion_message, heading_row + 2, note_column);
    show_message(reason);
    conversion_text("Press any key to continue ", heading_row + 4, note_column);
    read_key();
}

void show_units(const UnitWord* units, int16_t count) {
    for (int16_t row = 0; row < count; ++row) conversion_text(units[row], screen_place(first_unit_row + row), entry_column);
}

void show_unit_prompts(const FoodMeasure& food) {
    fill_rect(side_box.top + 1, side_box.left + 1, side_box.bottom - 1, side_box.right - 1, attribute_box);
    put_text("Please enter one of listed values, or ESC to exit...", prompt_row, 1, attribute_field);
    conversion_text("Conversion from Measures:", heading_row, heading_column);
    const UnitKind kind = food_measure_kind(food.measure).kind;
    if (kind == UnitKind::weight) {
        show_units(weight_units, 3);
    } else if (kind == UnitKind::volume) {
        show_units(volume_units, 7);
        if (food.grams > 0) conversion_text("or by weight: g, oz, lb", note_row, note_column);
    } else {
        show_units(count_units, 3);
        char note[40];
        char word[16];
        food_measure_word(food.measure, word, sizeof word);
        std::snprintf(note, sizeof note, "by the grams of a %s", word);
        conversion_text(note, screen_place(first_unit_row + 4), note_column);
    }
    conversion_text("Enter unit to convert from:", unit_prompt_row, heading_column);
}

// The amount typed and its unit as one text: "1 1/2" and "cup" are "1 1/2 cup".
void amount_with_unit(const char* amount, const char* unit, char* text, size_t size) {
    std::snprintf(text, size, "%s %s", amount, unit);
}

// The quantity an amount typed in `unit` comes to, as measure_conversion gives it; `report` sounds and says
// so when it is held at the largest or refused. -2 for a refusal.
int16_t converted_quantity(const FoodMeasure& food, const char* unit, const char* amount_text, bool report) {
    const char* digit = amount_text;
    while (*digit == ' ') ++digit;
    if (*digit == 0) return -1;  // no amount: nothing changes
    char text[48];
    amount_with_unit(amount_text, unit, text, sizeof text);
    const TypedQuantity typed = read_typed_quantity(text);
    if (!typed.reason && typed.numerator == 0) return -1;
    const FoodAmount amount = convert_food_amount(typed, food);
    if (amount.reason[0] != 0) {
        if (report) {
            alarm();
            show_message(amount.reason);
        }
        return -2;
    }
    if (amount.held && report) {
        alarm();
        show_message(quantity_held_message);
    }
    return amount.quantity;
}

// A unit the food converts from: the reason why not on the message line, with the alarm, otherwise.
bool unit_converts(const FoodMeasure& food, const char* unit) {
    if (unit[0] == 0 || (unit[0] == ' ' && unit[1] == 0)) {
        alarm();
        return false;
    }
    // A hundred of the unit: enough to come to a hundredth of any measure, so only the unit can refuse.
    char text[32];
    amount_with_unit("100", unit, text, sizeof text);
    const FoodAmount amount = read_food_amount(text, food);
    if (amount.reason[0] == 0) return true;
    alarm();
    show_message(amount.reason);
    return false;
}

// The amount being typed, for the program that ends in its field.
struct TypedAmount {
    FoodMeasure food;
    const char* unit;
    char text[unit_width + 1];
    QuantityTaker taker;
};

void apply_typed_amount(void* owner) {
    const TypedAmount& typed = *static_cast<const TypedAmount*>(owner);
    const int16_t quantity = converted_quantity(typed.food, typed.unit, typed.text, false);
    if (quantity >= 0) typed.taker.take(typed.taker.owner, quantity);
}

// Asks for the unit and the amount until both are good or ESC; the result as measure_conversion's.
int16_t ask_conversion(const FoodMeasure& food, int* ending_key, QuantityTaker taker) {
    for (;;) {
        show_unit_prompts(food);
        char unit[unit_width + 1] = "";
        // A unit not yet left has no amount to go with it: nothing is applied at a hang-up here.
        if (edit_field({unit_row, entry_column, unit_width}, unit, FieldType::words) == key_escape) return -1;
        hide_cursor();
        trim_trailing_blanks(unit);
        if (!unit_converts(food, unit)) continue;
        conversion_text("Enter quantity to convert:", amount_prompt_row, heading_column);
        TypedAmount typed{food, unit, "", taker};
        int key = edit_field({amount_row, entry_column, unit_width}, typed.text, FieldType::quantity,
                             {apply_typed_amount, &typed});
        hide_cursor();
        *ending_key = key;
        if (key == key_escape) return -1;
        const int16_t quantity = converted_quantity(food, unit, typed.text, true);
        if (quantity != -2) return quantity;
        *ending_key = 0;
    }
}

}  // namespace

int16_t measure_conversion(const MealEntry& line, int* ending_key, QuantityTaker taker) {
    uint8_t saved[rect_bytes(side_box_saved)];
    *ending_key = 0;
    hide_cursor();
    open_side_box(saved);

    char measure[sizeof line.measure];
    std::memcpy(measure, line.measure, sizeof measure);
    trim_trailing_blanks(measure);
    const FoodMeasure food{measure, line.grams};
    int16_t result = -1;
    // A food counted by its measure converts only by the grams of one measure.
    const FoodAmount by_weight = read_food_amount("100 g", food);
    if (food_measure_kind(measure).kind == UnitKind::count && by_weight.reason[0] != 0)
        show_no_conversion(measure, by_weight.reason);
    else
        result = ask_conversion(food, ending_key, taker);

    restore_rect(side_box_saved, saved);
    clear_prompt_line();
    hide_cursor();
    return result;
}
