// Converting a typed amount into a food's measure in exact integer arithmetic.
#include "plan/food_amounts.h"

#include <cstdio>
#include <cstring>

#include "plan/quantity_text.h"
#include "plan/quantity_units.h"

namespace {

// The food's measure as a message names it: its word without the table's padding, or "measure".
struct MeasureWord {
    char text[16];
};

MeasureWord measure_word(const char* measure) {
    MeasureWord word{};
    food_measure_word(measure, word.text, sizeof word.text);
    if (word.text[0] == 0) std::snprintf(word.text, sizeof word.text, "measure");
    return word;
}

FoodAmount refusal(const char* format, const char* first, const char* second = "") {
    FoodAmount amount{0, false, ""};
    // A reason past 79 characters (a long measure word) is cut there, as the message line would cut it.
    const int length = std::snprintf(amount.reason, sizeof amount.reason, format, first, second);
    if (length < 0) amount.reason[0] = '\0';
    return amount;
}

// Hundredths of the food's measure: the typed fraction times `multiplier` over `divisor`.
FoodAmount held_amount(const TypedQuantity& typed, uint64_t multiplier, uint64_t divisor, bool rounded,
                       const char* measure) {
    const uint64_t top = typed.numerator * 100u * multiplier;
    const uint64_t bottom = static_cast<uint64_t>(typed.denominator) * divisor;
    const uint64_t hundredths = (top + (rounded ? bottom / 2 : 0)) / bottom;
    if (hundredths > static_cast<uint64_t>(quantity_largest)) return FoodAmount{quantity_largest, true, ""};
    if (hundredths == 0 && typed.numerator > 0)
        return refusal("Less than 0.01 %s: too little for a line to hold", measure_word(measure).text);
    return FoodAmount{static_cast<int16_t>(hundredths), false, ""};
}

FoodAmount by_weight(const TypedQuantity& typed, const TypedUnit& unit, const FoodMeasure& food,
                     const FoodMeasureKind& kind) {
    if (kind.kind == UnitKind::weight) return held_amount(typed, unit.size, kind.size, false, food.measure);
    if (food.grams <= 0)
        return refusal("No grams in the food table for one %s of this food: no weight converts",
                       measure_word(food.measure).text);
    // The unit's size is in hundredths of a gram; the measure's grams are whole.
    return held_amount(typed, unit.size, static_cast<uint64_t>(food.grams) * 100u, true, food.measure);
}

}  // namespace

FoodAmount convert_food_amount(const TypedQuantity& typed, const FoodMeasure& food) {
    if (typed.reason) return refusal("%s", typed.reason);
    if (typed.unit[0] == 0 || names_food_measure(typed.unit, food.measure))
        return held_amount(typed, 1, 1, true, food.measure);
    TypedUnit unit;
    if (!find_typed_unit(typed.unit, unit)) return refusal("Unit %.10s unknown: %s", typed.unit, typed_unit_list);
    const FoodMeasureKind kind = food_measure_kind(food.measure);
    if (unit.kind == UnitKind::weight) return by_weight(typed, unit, food, kind);
    if (kind.kind == UnitKind::volume) return held_amount(typed, unit.size, kind.size, false, food.measure);
    const MeasureWord word = measure_word(food.measure);
    if (kind.kind == UnitKind::weight) return refusal("A food weighed in %s has no volume: type g, oz or lb", word.text);
    return refusal("A food counted by the %s has no volume: type its weight in g, oz or lb", word.text);
}

FoodAmount read_food_amount(const char* text, const FoodMeasure& food) {
    return convert_food_amount(read_typed_quantity(text), food);
}
