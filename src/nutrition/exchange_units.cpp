// Computes and formats a food's exchange units per group.
#include "nutrition/exchange_units.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "nutrition/exchange_values.h"

namespace {

// The groups tried in this order against the primary code.
const int primary_order[exchange_groups] = {group_meat, group_milk, group_vegetable, group_fruit, group_bread, group_fat};

// A smaller count of any group is no count at all.
constexpr float least_units = 0.1f;
// Protein or carbohydrate left over once the primary group is counted makes units of its own only from
// half a unit: the few grams of protein in bread or pasta belong to the food's own list. After a
// vegetable, fruit, meat or fat it takes half a unit for each unit of the primary group as well, so that
// the carbohydrate of an egg or peanut butter and the protein of nuts, dried fruit or spinach count as
// nothing in any amount, while a salad's chicken still counts as meat. After bread (a sandwich, dry
// beans) or milk (a strained yogurt, chocolate milk) half a unit is enough.
constexpr float least_leftover_units = 0.5f;

float least_leftover(int primary, float primary_units) {
    if (primary == group_bread || primary == group_milk || primary_units < 1.0f) return least_leftover_units;
    return least_leftover_units * primary_units;
}

constexpr int protein = nutrient_protein;
constexpr int fat = nutrient_fat;
constexpr int carbohydrate = nutrient_carbohydrate;

// The values the computation draws with, and the food's grams it draws down.
struct UnitCount {
    const ExchangeValues& values;
    ExchangeUnitWork work;
};

float grams_per_unit(const UnitCount& count, int group, int nutrient) {
    return static_cast<float>(count.values.groups[group].grams[nutrient]);
}

// Units of `grams` at `per_unit` grams each; a group whose unit holds none of the nutrient gets none.
float units_of(float grams, float per_unit) { return per_unit > 0.0f ? grams / per_unit : 0.0f; }

// Units of `group` as many as the working values hold of the nutrient its list is defined by.
float defined_units(const UnitCount& count, int group) {
    const ExchangeUnitWork& work = count.work;
    switch (group) {
        case group_milk: {
            float by_protein = units_of(work.protein, grams_per_unit(count, group, protein));
            float by_carbohydrate = units_of(work.carbohydrate, grams_per_unit(count, group, carbohydrate));
            return by_protein < by_carbohydrate ? by_protein : by_carbohydrate;
        }
        case group_meat: return units_of(work.protein, grams_per_unit(count, group, protein));
        case group_fat: return units_of(work.fat, grams_per_unit(count, group, fat));
        default: return units_of(work.carbohydrate, grams_per_unit(count, group, carbohydrate));
    }
}

float drawn_down(float grams, float units, float per_unit) {
    float left = grams - units * per_unit;
    return left > 0.0f ? left : 0.0f;
}

// Counts `units` of `group` when they come to `least` or more, drawing the group's content out of the
// working values (what a unit holds beyond what is left is not there to draw); returns the count.
float take_units(UnitCount& count, int group, float units, float least) {
    if (!(units >= least)) return 0.0f;
    ExchangeUnitWork& work = count.work;
    work.protein = drawn_down(work.protein, units, grams_per_unit(count, group, protein));
    work.fat = drawn_down(work.fat, units, grams_per_unit(count, group, fat));
    work.carbohydrate = drawn_down(work.carbohydrate, units, grams_per_unit(count, group, carbohydrate));
    return units;
}

float usable_value(float value) {
    if (!std::isfinite(value) || value < 0.0f) return 0.0f;
    return value;
}

}  // namespace

bool exchange_units_from_values(const ExchangeValues& values, ExchangeUnitWork work, const char* primary_code,
                                float results[exchange_unit_groups]) {
    for (int slot = 0; slot < exchange_unit_groups; ++slot) results[slot] = 0.0f;
    work.protein = usable_value(work.protein);
    work.fat = usable_value(work.fat);
    work.carbohydrate = usable_value(work.carbohydrate);
    UnitCount count{values, work};

    int primary = -1;
    for (int group : primary_order) {
        if (primary_code != nullptr && std::strncmp(primary_code, exchange_group_codes[group], 2) == 0) {
            primary = group;
            break;
        }
    }
    if (primary < 0) return false;
    results[primary] = take_units(count, primary, defined_units(count, primary), least_units);

    // What is left counts where the exchange lists put it. A vegetable, fruit or bread has no
    // carbohydrate left, so carbohydrate left is a milk's, a meat's or a fat's, and counts as bread.
    float least = least_leftover(primary, results[primary]);
    results[group_bread] += take_units(count, group_bread, defined_units(count, group_bread), least);
    results[group_meat] += take_units(count, group_meat, defined_units(count, group_meat), least);
    results[group_fat] += take_units(count, group_fat, defined_units(count, group_fat), least_units);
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
