// The units a quantity converts between: weights in hundredths of a gram, volumes in hundredths of a teaspoon.
#pragma once

#include <cstdint>

constexpr int measure_groups = 2;     // MeasureGroup: 0 weights, 1 volumes
constexpr int measure_group_rows = 7;

struct MeasureUnit {
    char name[6];
    uint16_t size;  // in the group's base unit
};

extern const MeasureUnit measure_table[measure_groups][measure_group_rows];

// Where a unit stands: its group and row, or group -1.
struct MeasurePlace {
    int16_t group;
    int16_t row;
};

// The place of a food's measure (already trimmed): the first row, weights before volumes, whose name
// equals it without regard to case; "fl oz" is the volume ounce.
MeasurePlace find_measure(const char* measure);
// The row of group `group` whose name equals the typed unit (already trimmed) without regard to case;
// -1 for none, and for a blank or empty unit.
int16_t find_unit_in_group(int16_t group, const char* unit);

// `amount` hundredths of unit `from` expressed in unit `to` of the same group, truncated to hundredths;
// -1 when that is more than a line's quantity holds (327.67).
int32_t convert_measure(uint32_t amount, int16_t group, int16_t from, int16_t to);
