// Rounding an amount to what a client measures: each household unit with the fractions it is measured in,
// the nearest of them chosen in exact integer arithmetic (amounts in 24ths of a unit).
#include "plan/household_amounts.h"

#include <cstdio>
#include <cstring>

#include "plan/quantity_text.h"
#include "plan/quantity_units.h"

namespace {

// A 24th holds an eighth, a quarter and a third of a unit exactly.
constexpr uint64_t parts = 24;

// The fractions of a unit measured, in 24ths.
struct Fractions {
    uint8_t in_24ths[6];
    int count;
};
// A unit a client measures in: its size (hundredths of a gram or of a teaspoon, or of one measure for a
// count), the fractions of it measured (in 24ths) and the range it is used in, in 24ths (max 0: no end).
struct Scale {
    char name[6];
    char plural[6];
    uint64_t size;
    Fractions fractions;
    uint64_t min_parts;
    uint64_t max_parts;
};

constexpr Fractions spoon_fractions = {{0, 3, 6, 12, 18}, 5};
constexpr Fractions half_fractions = {{0, 12}, 2};
constexpr Fractions cup_fractions = {{0, 6, 8, 12, 16, 18}, 6};
constexpr Fractions quarter_fractions = {{0, 6, 12, 18}, 4};

const Scale volume_scales[] = {
    {"tsp", "tsp", 100, spoon_fractions, 3, 3 * parts},
    {"tbsp", "tbsp", 300, half_fractions, parts, 4 * parts},
    {"cup", "cups", 4800, cup_fractions, 6, 0},
};
const Scale fluid_scales[] = {
    {"tsp", "tsp", 100, spoon_fractions, 3, 3 * parts},
    {"tbsp", "tbsp", 300, half_fractions, parts, 2 * parts},
    {"fl oz", "fl oz", 600, half_fractions, parts, 0},
};
const Scale weight_scales[] = {
    {"oz", "oz", 2825, quarter_fractions, 6, 16 * parts},
    {"lb", "lb", 45200, quarter_fractions, parts, 0},
};

// The nearest said amount found so far: its scale and its number of 24ths.
struct Choice {
    const Scale* scale;
    uint64_t count;
    uint64_t distance;
};

uint64_t distance_between(uint64_t a, uint64_t b) { return a > b ? a - b : b - a; }

// `amount` is in hundredths of the base unit times 2400 (hundredths of a measure times the measure's size
// times 24); a count of 24ths of the scale's unit comes to count * size * 100 of the same.
void consider_scale(const Scale& scale, uint64_t amount, Choice& best) {
    const uint64_t unit = scale.size * 100u;
    const uint64_t nearest_whole = amount / unit / parts;
    const uint64_t wholes[] = {nearest_whole > 0 ? nearest_whole - 1 : 0, nearest_whole, nearest_whole + 1,
                               scale.min_parts / parts, scale.max_parts > 0 ? (scale.max_parts - 1) / parts : 0};
    for (uint64_t whole : wholes) {
        for (int i = 0; i < scale.fractions.count; ++i) {
            const uint64_t count = whole * parts + scale.fractions.in_24ths[i];
            if (count < scale.min_parts || (scale.max_parts > 0 && count >= scale.max_parts)) continue;
            const uint64_t distance = distance_between(amount, count * unit);
            const bool larger = best.scale && count * unit > best.count * best.scale->size * 100u;
            if (!best.scale || distance < best.distance || (distance == best.distance && larger))
                best = Choice{&scale, count, distance};
        }
    }
}

const char* fraction_text(uint64_t part) {
    switch (part) {
        case 3: return "1/8";
        case 6: return "1/4";
        case 8: return "1/3";
        case 12: return "1/2";
        case 16: return "2/3";
        case 18: return "3/4";
        default: return "";
    }
}

// "2", "1/2", "1 3/4" for a count of 24ths.
void parts_text(uint64_t count, char* text, size_t size) {
    const unsigned long long whole = count / parts;
    const char* fraction = fraction_text(count % parts);
    if (!fraction[0])
        std::snprintf(text, size, "%llu", whole);
    else if (whole == 0)
        std::snprintf(text, size, "%s", fraction);
    else
        std::snprintf(text, size, "%llu %s", whole, fraction);
}

uint64_t common_divisor(uint64_t a, uint64_t b) {
    while (b) {
        uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

void set_said(HouseholdAmount& said, uint64_t numerator, uint64_t denominator) {
    const uint64_t divisor = common_divisor(numerator, denominator);
    said.numerator = divisor ? numerator / divisor : 0;
    said.denominator = divisor ? denominator / divisor : 1;
    const uint64_t hundredths = (said.numerator * 100u + said.denominator / 2) / said.denominator;
    said.quantity = hundredths > static_cast<uint64_t>(quantity_largest) ? quantity_largest
                                                                          : static_cast<int16_t>(hundredths);
}

// More than one of a counted measure: "slices", "cherries", "pouches"; words that describe a size
// ("medium", "each") and abbreviations with a blank stay as they are.
void plural_word(const char* word, char* plural, size_t size) {
    static const char* const unchanged[] = {"each", "medium", "large", "small", "whole", "regular", "extra"};
    static const char irregular[][2][9] = {{"potato", "potatoes"}, {"tomato", "tomatoes"}, {"leaf", "leaves"}};
    const size_t length = std::strlen(word);
    bool keep = length == 0 || std::strchr(word, ' ') || word[length - 1] == 's' || word[length - 1] == 'S';
    for (const char* same : unchanged) keep = keep || unit_words_equal(word, same);
    for (const auto& pair : irregular) {
        if (!keep && unit_words_equal(word, pair[0])) {
            std::snprintf(plural, size, "%s", pair[1]);
            return;
        }
    }
    if (keep) {
        std::snprintf(plural, size, "%s", word);
    } else if (length >= 2 && (word[length - 1] == 'y' || word[length - 1] == 'Y') &&
               !std::strchr("aeiouAEIOU", word[length - 2])) {
        std::snprintf(plural, size, "%.*sies", static_cast<int>(length - 1), word);
    } else if ((length >= 2 && (std::strcmp(word + length - 2, "ch") == 0 || std::strcmp(word + length - 2, "sh") == 0)) ||
               word[length - 1] == 'x') {
        std::snprintf(plural, size, "%ses", word);
    } else {
        std::snprintf(plural, size, "%ss", word);
    }
}

// The nearest of the scales to `quantity` hundredths of a measure of `measure_size` base hundredths.
bool choose_scale(const Scale* scales, int count, int16_t quantity, uint64_t measure_size, Choice& best) {
    const uint64_t amount = static_cast<uint64_t>(quantity) * measure_size * parts;
    best = Choice{nullptr, 0, 0};
    for (int i = 0; i < count; ++i) consider_scale(scales[i], amount, best);
    // Nearer to nothing than to anything a client measures.
    return best.scale && best.distance <= amount;
}

void say_choice(const Choice& choice, const char* unit_word, const char* plural, uint64_t measure_size,
                HouseholdAmount& said) {
    char number[24];
    parts_text(choice.count, number, sizeof number);
    std::snprintf(said.text, sizeof said.text, "%s %s", number, choice.count > parts ? plural : unit_word);
    set_said(said, choice.count * choice.scale->size, parts * measure_size);
}

void say_little(int16_t quantity, HouseholdAmount& said) {
    std::snprintf(said.text, sizeof said.text, "a little");
    set_said(said, static_cast<uint64_t>(quantity), 100);
}

// Said in the nearest of the scales, or as a little.
void say_in_scales(const Scale* scales, int count, int16_t quantity, uint64_t measure_size, HouseholdAmount& said) {
    Choice best;
    if (choose_scale(scales, count, quantity, measure_size, best))
        say_choice(best, best.scale->name, best.scale->plural, measure_size, said);
    else
        say_little(quantity, said);
}

void say_count(int16_t quantity, const FoodMeasure& food, HouseholdAmount& said) {
    // A part of one under a half reads better by weight than as a half it is far from, once it weighs
    // enough to be weighed: half an ounce (hundredths of a measure times grams: hundredths of a gram).
    constexpr int16_t half = 50;
    constexpr int32_t half_ounce_doubled = 2825;
    if (quantity < half && food.grams > 0 && 2 * quantity * static_cast<int32_t>(food.grams) >= half_ounce_doubled) {
        say_in_scales(weight_scales, 2, quantity, static_cast<uint64_t>(food.grams) * 100u, said);
        return;
    }
    char word[16];
    char plural[24];
    food_measure_word(food.measure, word, sizeof word);
    plural_word(word, plural, sizeof plural);
    // Hundredths of one measure: the count's own scale has the size of its measure, 100; its words are the
    // measure's own, said beside it.
    const Scale halves{"", "", 100, half_fractions, parts / 2, 0};
    Choice best;
    if (choose_scale(&halves, 1, quantity, 100, best))
        say_choice(best, word, plural, 100, said);
    else
        say_little(quantity, said);
}

}  // namespace

HouseholdAmount household_amount(int16_t quantity, const FoodMeasure& food) {
    HouseholdAmount said{};
    if (quantity <= 0) {
        char word[16];
        food_measure_word(food.measure, word, sizeof word);
        std::snprintf(said.text, sizeof said.text, word[0] ? "0 %s" : "0", word);
        set_said(said, 0, 1);
        return said;
    }
    char own_word[16];
    food_measure_word(food.measure, own_word, sizeof own_word);
    const FoodMeasureKind kind = food_measure_kind(food.measure);
    if (!own_word[0]) {
        // No measure (a line whose food is not in the table): a count of nothing in particular, "1 1/2".
        say_count(quantity, food, said);
        for (size_t length = std::strlen(said.text); length > 0 && said.text[length - 1] == ' ';) said.text[--length] = 0;
    } else if (kind.kind == UnitKind::count) {
        say_count(quantity, food, said);
    } else if (kind.kind == UnitKind::weight) {
        say_in_scales(weight_scales, 2, quantity, kind.size, said);
    } else {
        char word[16];
        food_measure_word(food.measure, word, sizeof word);
        TypedUnit unit{};
        const bool fluid = find_typed_unit(word, unit) && std::strcmp(unit.name, "fl oz") == 0;
        say_in_scales(fluid ? fluid_scales : volume_scales, 3, quantity, kind.size, said);
    }
    return said;
}

int64_t said_share(int64_t per_measure, const HouseholdAmount& amount) {
    const bool negative = per_measure < 0;
    const uint64_t value = negative ? 0u - static_cast<uint64_t>(per_measure) : static_cast<uint64_t>(per_measure);
    uint64_t share;
    if (amount.numerator == 0 || value <= UINT64_MAX / amount.numerator)
        share = (value * amount.numerator + amount.denominator / 2) / amount.denominator;
    else
        share = (value / 100u) * static_cast<uint64_t>(amount.quantity) + (value % 100u) * amount.quantity / 100u;
    const int64_t result = share > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(share);
    return negative ? -result : result;
}

uint32_t exchange_halves(uint32_t hundredths) {
    constexpr uint32_t half = 50;
    const uint64_t halves = (static_cast<uint64_t>(hundredths) + half / 2) / half;
    const uint64_t result = halves * half;
    return result > UINT32_MAX ? (UINT32_MAX / half) * half : static_cast<uint32_t>(result);
}

void exchange_halves_text(uint32_t hundredths, char* text, size_t size) {
    const uint32_t halves = exchange_halves(hundredths) / 50;
    const unsigned whole = halves / 2;
    if (halves % 2 == 0)
        std::snprintf(text, size, "%u", whole);
    else if (whole == 0)
        std::snprintf(text, size, "1/2");
    else
        std::snprintf(text, size, "%u 1/2", whole);
}
