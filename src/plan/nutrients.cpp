// The ten nutrients: sums held exact in 64 bits, rounded only when shown or stored per serving.
#include "plan/nutrients.h"

#include <cctype>
#include <cstdio>

namespace {

// Indexed by nutrient number, so the rows must keep the order of the Nutrient values. The last
// figure sets the scale of stored amounts: with 1 they are tenths of the unit, with 0 whole units.
const NutrientInfo nutrient_infos[nutrient_count] = {
    {"Fibre", "fibre", "g", "g", 1},
    {"Sugars", "sugars", "g", "g", 1},
    {"Saturated fat", "saturated fat", "g", "g", 1},
    {"Cholesterol", "cholesterol", "mg", "mg", 0},
    {"Sodium", "sodium", "mg", "mg", 0},
    {"Potassium", "potassium", "mg", "mg", 0},
    {"Phosphorus", "phosphorus", "mg", "mg", 0},
    {"Calcium", "calcium", "mg", "mg", 0},
    {"Iron", "iron", "mg", "mg", 1},
    {"Folate", "folate", "\xE6g", "ug", 0},
};

// A quarter of the range, so that two sums held within it can be added before the result is
// tested.
constexpr int64_t sum_largest = INT64_MAX / 4;

// `value` divided by `divisor` (above 0), rounded half away from zero.
int64_t divide_rounded(int64_t value, int64_t divisor) {
    // Integer division cuts toward zero, so a negative value is rounded as a positive one and
    // turned back: -15 by 10 gives -2, as 15 gives 2.
    if (value < 0) return -((-value + divisor / 2) / divisor);
    return (value + divisor / 2) / divisor;
}

int64_t add_held(int64_t a, int64_t b) {
    int64_t total = a + b;  // both within sum_largest: never overflows
    if (total > sum_largest) return sum_largest;
    if (total < -sum_largest) return -sum_largest;
    return total;
}

// "1,234,567": the digits of `value` (0 or more) in groups of three.
void grouped_digits(int64_t value, char* out, size_t size) {
    char digits[24];
    int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    // At most 19 digits, 6 commas and the terminator: 26 characters.
    char grouped[32];
    int at = 0;
    for (int index = 0; index < length; ++index) {
        // A comma goes in where the digits left are a multiple of three: in 1234 before the 2. The
        // test on the index keeps one from leading 123456.
        if (index > 0 && (length - index) % 3 == 0) grouped[at++] = ',';
        grouped[at++] = digits[index];
    }
    grouped[at] = '\0';
    std::snprintf(out, size, "%s", grouped);
}

void lacking_text(int32_t lacking, char* out, size_t size) {
    std::snprintf(out, size, "%ld food%s without a value", static_cast<long>(lacking), lacking == 1 ? "" : "s");
}

}  // namespace

// The number is not checked; it must be from 0 to nutrient_count - 1.
const NutrientInfo& nutrient_info(int nutrient) { return nutrient_infos[nutrient]; }

// Only the name handed in is lowered, so the table's file names must be in lower case. Both texts
// must end together: "FIBRE" is found, "fib" and "fibres" give -1. The name's terminator stops the
// comparison, so nothing past it is read.
int nutrient_by_file_name(const char* name) {
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        const char* expected = nutrient_infos[nutrient].file_name;
        size_t at = 0;
        while (expected[at] && std::tolower(static_cast<unsigned char>(name[at])) == expected[at]) ++at;
        if (!expected[at] && !name[at]) return nutrient;
    }
    return -1;
}

FoodNutrients food_nutrients_of(const SideFood& food) {
    // Values are copied by index below, so both lists must have the same length and order; this
    // checks the length and the place of iron.
    static_assert(nutrient_count == side_value_count && int{nutrient_iron} == int{side_iron}, "the side file's order");
    FoodNutrients nutrients{};
    for (int n = 0; n < nutrient_count; ++n) {
        nutrients.known[n] = food.known[n];
        nutrients.amount[n] = food.known[n] ? food.values[n] : 0;
    }
    return nutrients;
}

FoodNutrients food_nutrients_unknown() {
    FoodNutrients values{};
    return values;
}

// In the stored scale: 999,999.9 for a nutrient with a decimal, 99,999,999 for one without.
int32_t nutrient_amount_largest(int nutrient) { return nutrient_infos[nutrient].decimals ? 9999999 : 99999999; }

NutrientSum nutrient_sum_empty() {
    NutrientSum sum{};
    return sum;
}

void nutrient_sum_add_line(NutrientSum& sum, const FoodNutrients& per_measure, int16_t quantity) {
    // An empty line is not counted at all, so a food without values in it cannot make a sum read
    // as unknown.
    if (quantity <= 0) return;
    ++sum.lines;
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        if (!per_measure.known[nutrient]) {
            ++sum.lacking[nutrient];
            continue;
        }
        // The quantity is in hundredths, and the product is kept unrounded: 2.5 g of fibre is 25,
        // and at 150 it adds 3,750.
        int64_t amount = static_cast<int64_t>(per_measure.amount[nutrient]) * quantity;
        sum.amount[nutrient] = add_held(sum.amount[nutrient], amount);
    }
}

void nutrient_sum_add(NutrientSum& sum, const NutrientSum& part) {
    sum.lines += part.lines;
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        sum.amount[nutrient] = add_held(sum.amount[nutrient], part.amount[nutrient]);
        // Lines and lacking counts are added along with the amounts, so the tests for an unknown
        // nutrient work on a day as on a single meal.
        sum.lacking[nutrient] += part.lacking[nutrient];
    }
}

NutrientSum nutrient_line(const FoodNutrients& per_measure, int16_t quantity) {
    NutrientSum sum = nutrient_sum_empty();
    nutrient_sum_add_line(sum, per_measure, quantity);
    return sum;
}

int64_t nutrient_sum_tenths(const NutrientSum& sum, int nutrient) {
    // Takes the sum to tenths from either scale: 3,750 for fibre is 38, or 3.8 g, and 6,000 for
    // sodium is 600, or 60 mg.
    return divide_rounded(sum.amount[nutrient], nutrient_infos[nutrient].decimals ? 100 : 10);
}

FoodNutrients nutrient_sum_per_serving(const NutrientSum& sum, int16_t servings) {
    FoodNutrients values = food_nutrients_unknown();
    // The 100 takes out the hundredths of the quantity. Servings below 1 count as 1, which also
    // rules out a division by 0. A fibre sum of 3,750 over 2 servings is 3,850 / 200 = 19, or 1.9
    // g.
    int64_t divisor = 100 * static_cast<int64_t>(servings < 1 ? 1 : servings);
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        // One line without a value leaves the nutrient unknown for the serving; a partial sum is
        // not passed on as a full one.
        if (sum.lacking[nutrient] > 0) continue;
        int64_t amount = divide_rounded(sum.amount[nutrient], divisor);
        if (amount > nutrient_amount_largest(nutrient)) amount = nutrient_amount_largest(nutrient);
        if (amount < 0) amount = 0;
        values.amount[nutrient] = static_cast<int32_t>(amount);
        values.known[nutrient] = true;
    }
    return values;
}

void nutrient_tenths_text(int64_t tenths, int nutrient, char* out, size_t size) {
    const NutrientInfo& info = nutrient_infos[nutrient];
    bool negative = tenths < 0;
    int64_t magnitude = negative ? -tenths : tenths;
    char whole[32];
    if (info.decimals) {
        grouped_digits(magnitude / 10, whole, sizeof whole);
        std::snprintf(out, size, "%s%s.%d %s", negative ? "-" : "", whole, static_cast<int>(magnitude % 10),
                      info.unit);
    } else {
        // Rounded on the magnitude with the sign kept apart: 605 tenths shows as 61 mg.
        grouped_digits((magnitude + 5) / 10, whole, sizeof whole);
        std::snprintf(out, size, "%s%s %s", negative ? "-" : "", whole, info.unit);
    }
}

void nutrient_value_text(const FoodNutrients& values, int nutrient, char* out, size_t size) {
    if (!values.known[nutrient]) {
        std::snprintf(out, size, "unknown");
        return;
    }
    int64_t amount = values.amount[nutrient];
    // Whole units are raised to tenths, the scale nutrient_tenths_text expects.
    nutrient_tenths_text(nutrient_infos[nutrient].decimals ? amount : amount * 10, nutrient, out, size);
}

void nutrient_sum_text(const NutrientSum& sum, int nutrient, char* out, size_t size) {
    int32_t lacking = sum.lacking[nutrient];
    // Unknown only when every line lacks the value; a sum with no lines has nothing lacking and
    // shows 0.
    if (lacking > 0 && lacking >= sum.lines) {
        std::snprintf(out, size, "unknown");
        return;
    }
    char figure[nutrient_text_size];
    nutrient_tenths_text(nutrient_sum_tenths(sum, nutrient), nutrient, figure, sizeof figure);
    if (lacking == 0) {
        std::snprintf(out, size, "%s", figure);
        return;
    }
    char count[nutrient_text_size];
    lacking_text(lacking, count, sizeof count);
    std::snprintf(out, size, "%s, %s", figure, count);
}

void nutrient_serving_text(const NutrientSum& sum, int nutrient, int16_t servings, char* out, size_t size) {
    int32_t lacking = sum.lacking[nutrient];
    // Stricter than nutrient_sum_text: a single lacking food makes the serving unknown, and the
    // text says how many there are.
    if (lacking > 0) {
        char count[nutrient_text_size];
        lacking_text(lacking, count, sizeof count);
        std::snprintf(out, size, "unknown, %s", count);
        return;
    }
    FoodNutrients serving = nutrient_sum_per_serving(sum, servings);
    nutrient_value_text(serving, nutrient, out, size);
}
