// The conversion table of weights and volumes, and finding a unit in it.
#include "plan/measure_table.h"

#include <cctype>

#include "plan/quantity_text.h"

// Converts amounts between units of one group through each unit's size in a shared base. A name is
// first turned into a row, and convert_measure then uses group and rows as indexes unchecked, so a
// -1 from either search must not reach it. Row order matters, because the first match wins.
const MeasureUnit measure_table[measure_groups][measure_group_rows] = {
    {{"oz", 2825}, {"lbs", 45200}, {"grams", 100}, {"", 2825}, {"", 2825}, {"", 2825}, {"", 2825}},
    {{"tsp", 100}, {"tbsp", 300}, {"oz", 600}, {"cup", 4800}, {"pint", 9600}, {"quart", 19200}, {"liter", 20000}},
};

namespace {

constexpr int16_t group_volumes = 1;
constexpr int16_t row_volume_ounce = 2;

bool measure_name_equal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    }
    // Both texts must end together, so "cup" does not match "cups".
    return *a == *b;
}

bool measure_is_blank(const char* text) {
    for (; *text; ++text) {
        if (*text != ' ') return false;
    }
    return true;
}

}  // namespace

MeasurePlace find_measure(const char* measure) {
    // A blank measure matches the blank rows of the weights, as the table lays them out.
    const char* wanted = measure_is_blank(measure) ? "" : measure;
    // Weights come first, so "oz" gives group 0, row 0, and a blank measure gives group 0, row 3,
    // which has the ounce's size.
    for (int16_t group = 0; group < measure_groups; ++group) {
        for (int16_t row = 0; row < measure_group_rows; ++row) {
            if (measure_name_equal(measure_table[group][row].name, wanted)) return {group, row};
        }
    }
    if (measure_name_equal(measure, "fl oz")) return {group_volumes, row_volume_ounce};
    return {-1, -1};
}

int16_t find_unit_in_group(int16_t group, const char* unit) {
    // A blank unit is refused here, since an empty one would otherwise match the nameless weight
    // rows.
    if (group < 0 || group >= measure_groups || measure_is_blank(unit)) return -1;
    for (int16_t row = 0; row < measure_group_rows; ++row) {
        if (measure_name_equal(measure_table[group][row].name, unit)) return row;
    }
    return -1;
}

int32_t convert_measure(uint32_t amount, int16_t group, int16_t from, int16_t to) {
    // 2 cups in tablespoons: 200 * 4800 / 300 = 3200, or 32.00. Multiplying first, in 64 bits,
    // loses nothing before the one truncating division.
    uint64_t product = static_cast<uint64_t>(amount) * measure_table[group][from].size;
    uint64_t result = product / measure_table[group][to].size;
    return result > static_cast<uint64_t>(quantity_largest) ? -1 : static_cast<int32_t>(result);
}
