// The allocation tables in memory: their built-in values, the percent a cell's text holds and their sum.
#include "plan/allocation_tables.h"

#include <cstdio>

#include "nutrition/pfc_display.h"

namespace {

// Built-in percents; 0 stands for a blank cell.
constexpr int built_in_eu[6][6] = {
    {3, 1, 3, 9, 8, 6}, {0, 0, 0, 0, 0, 0}, {3, 2, 3, 9, 8, 6},
    {0, 0, 0, 0, 0, 0}, {3, 2, 3, 9, 8, 6}, {1, 0, 1, 3, 1, 2},
};
// The rows add up to 30, 0, 30, 0, 30 and 10, so the built-in table passes the check for 100.
constexpr int built_in_pfc[6][3] = {
    {6, 9, 15}, {0, 0, 0}, {6, 9, 15}, {0, 0, 0}, {6, 9, 15}, {2, 3, 5},
};

// The number left-justified in 9 characters, or 9 blanks for none.
void built_in_cell(int percent, char* cell) {
    // A zero is shown as blanks, and allocation_cell_value reads blanks back as 0. Either way the
    // text fills the cell's 9 characters and leaves the tenth byte for the NUL.
    if (percent == 0)
        std::snprintf(cell, allocation_cell_size, "%-9s", "");
    else
        std::snprintf(cell, allocation_cell_size, "%-9d", percent);
}

}  // namespace

AllocationTables built_in_allocation_tables() {
    // Starts without values, so the loops below must write every cell of both tables.
    AllocationTables allocation_tables;
    for (int meal = 0; meal < 6; ++meal) {
        for (int group = 0; group < 6; ++group) built_in_cell(built_in_eu[meal][group], allocation_tables.eu[meal][group]);
        for (int nutrient = 0; nutrient < 3; ++nutrient)
            built_in_cell(built_in_pfc[meal][nutrient], allocation_tables.pfc[meal][nutrient]);
    }
    return allocation_tables;
}

// Text after the digits is ignored: "12 5" gives 12. A minus sign is no digit, so "-5" gives 0.
int32_t allocation_cell_value(const char* text) {
    while (*text == ' ') ++text;
    uint32_t value = 0;  // 32 bits, wrapping like the rest of the plan arithmetic
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10u + static_cast<uint32_t>(*text - '0');
    return static_cast<int32_t>(value);
}

int32_t allocation_eu_percent(const AllocationTables& tables, int meal, int group) {
    return allocation_cell_value(tables.eu[meal][group]);
}

int32_t allocation_pfc_percent(const AllocationTables& tables, int meal, int nutrient) {
    return allocation_cell_value(tables.pfc[meal][nutrient]);
}

int32_t allocation_table_sum(const AllocationTables& tables, int pfc) {
    // Added unsigned, since cells can hold up to nine digits and a signed overflow would be
    // undefined.
    uint32_t sum = 0;
    for (int meal = 0; meal < 6; ++meal) {
        int columns = pfc ? 3 : 6;
        for (int column = 0; column < columns; ++column)
            sum += static_cast<uint32_t>(pfc ? allocation_pfc_percent(tables, meal, column) : allocation_eu_percent(tables, meal, column));
    }
    return static_cast<int32_t>(sum);
}

// The buffer is written only when the result is true; at a sum of exactly 100 it keeps whatever it
// held.
bool allocation_sum_text(const AllocationTables& tables, DisplayForm form, char* text, size_t size) {
    int32_t sum = allocation_table_sum(tables, form == DisplayForm::pfc_grams);
    if (sum == 100) return false;
    std::snprintf(text, size, "Does NOT sum to 100%%. (Sum is %ld ...)", static_cast<long>(sum));
    return true;
}
