// Computes and formats a food's exchange units per group.
#include "nutrition/exchange_units.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The groups tried in this order against the primary code.
const int primary_order[exchange_groups] = {group_meat, group_milk, group_vegetable, group_fruit, group_bread, group_fat};

// Takes units of `group` with the content of one exchange of it.
float take_group_units(ExchangeUnitWork& work, int group) {
    return take_exchange_units(work, static_cast<float>(exchange_grams[group][0]),
                               static_cast<float>(exchange_grams[group][1]),
                               static_cast<float>(exchange_grams[group][2]),
                               static_cast<float>(calories_per_exchange[group]));
}

// Every pass of the balancing loop empties protein or carbohydrate or fills the one-time
// fruit or fat slot, so a handful of passes always suffices; the cap only guards against
// float residues of absurdly large inputs.
constexpr int most_balancing_passes = 32;

float usable_value(float value) {
    if (!std::isfinite(value) || value < 0.0f) return 0.0f;
    return value;
}

}  // namespace

float take_exchange_units(ExchangeUnitWork& work, float a, float b, float c, float d) {
    float units = 0.0f;
    if (a > 0.0f) units = work.protein / a;
    if (b > 0.0f && a == 0.0f && c == 0.0f) units = work.fat / b;
    if (c > 0.0f) {
        float by_carbohydrate = work.carbohydrate / c;
        if (by_carbohydrate < units || units == 0.0f) units = by_carbohydrate;
    }
    work.protein -= units * a;
    work.fat -= units * b;
    work.carbohydrate -= units * c;
    work.calories -= units * d;
    if (units < 0.1f) {
        work = ExchangeUnitWork{0.0f, 0.0f, 0.0f, 0.0f};
        units = 0.0f;
    }
    return units;
}

bool exchange_units_from_values(ExchangeUnitWork work, const char* primary_code,
                                float results[exchange_unit_groups]) {
    for (int slot = 0; slot < exchange_unit_groups; ++slot) results[slot] = 0.0f;
    work.protein = usable_value(work.protein);
    work.fat = usable_value(work.fat);
    work.carbohydrate = usable_value(work.carbohydrate);
    work.calories = usable_value(work.calories);

    int primary = -1;
    for (int group : primary_order) {
        if (primary_code != nullptr && std::strncmp(primary_code, exchange_group_codes[group], 2) == 0) {
            primary = group;
            break;
        }
    }
    if (primary < 0) return false;
    results[primary] = take_group_units(work, primary);

    for (int pass = 0; pass < most_balancing_passes && work.calories >= 10.0; ++pass) {
        float& protein = work.protein;
        if (protein >= 1.0 && work.fat >= 1.0) {
            results[exchange_unit_meat] = take_group_units(work, group_meat);
            continue;
        }
        if (protein >= 1.0) {
            float ratio = work.carbohydrate / protein;
            if (ratio > 0.4 && ratio < 3.1) {
                results[exchange_unit_vegetable] = take_group_units(work, group_vegetable);
                continue;
            }
            if (ratio > 3.1 && ratio < 9.9) {
                results[exchange_unit_bread] = take_group_units(work, group_bread);
                continue;
            }
        }
        if (work.carbohydrate > 1.0 && results[exchange_unit_fruit] == 0.0f) {
            results[exchange_unit_fruit] = take_group_units(work, group_fruit);
            continue;
        }
        if (work.fat > 1.0 && results[exchange_unit_fat] == 0.0f) {
            results[exchange_unit_fat] = take_group_units(work, group_fat);
            continue;
        }
        break;
    }
    return true;
}

void format_exchange_unit(float value, char field[exchange_unit_field_width + 1]) {
    char text[32] = "0";
    // No count is negative; under 0.001 %g would switch to exponent form, and 1000 or more
    // cannot be written in four characters, so it shows the largest count that can.
    if (value >= 999.5f) {
        std::snprintf(text, sizeof text, "999");
    } else if (value >= 0.001f) {
        std::snprintf(text, sizeof text, "%-4.3g", static_cast<double>(value));
    }
    const char* shown = text;
    if (shown[0] == '0' && shown[1] != ' ' && shown[1] != '\0') ++shown;
    int length = 0;
    while (length < exchange_unit_field_width && shown[length] != '\0') {
        field[length] = shown[length];
        ++length;
    }
    while (length < exchange_unit_field_width) field[length++] = ' ';
    field[exchange_unit_field_width] = '\0';
}
