// Applying a typed quantity to a line through the conversion of typed amounts.
#include "lines/line_quantity.h"

#include "plan/food_amounts.h"
#include "plan/meal_lines.h"
#include "plan/quantity_text.h"
#include "plan/typed_quantity.h"
#include "screen/box.h"
#include "screen/sound.h"

namespace {

constexpr const char* no_food_for_unit = "No food on this line: a unit converts only for a food of the table";

void refuse(const char* reason, bool report) {
    if (!report) return;
    alarm();
    show_message(reason);
}

}  // namespace

TypedLineQuantity apply_line_quantity(MealEntry& entry, const char* text, bool report) {
    const TypedQuantity typed = read_typed_quantity(text);
    // A plain number has an empty unit, so it passes here without a food. Text that could not be
    // read skips this message and goes on to the check of the conversion's own reason.
    if (!typed.reason && typed.unit[0] != 0 && !line_has_food(entry)) {
        refuse(no_food_for_unit, report);
        return TypedLineQuantity::refused;
    }
    const FoodAmount amount = convert_food_amount(typed, {entry.measure, entry.grams});
    if (amount.reason[0] != 0) {
        refuse(amount.reason, report);
        return TypedLineQuantity::refused;
    }
    // A held amount is still applied, the message only tells of it. Coming before the comparison,
    // it also sounds when the line already has that quantity and the result is unchanged.
    if (amount.held) refuse(quantity_held_message, report);
    if (amount.quantity == entry.quantity) return TypedLineQuantity::unchanged;
    entry.quantity = amount.quantity;
    return TypedLineQuantity::changed;
}
