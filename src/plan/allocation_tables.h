// The allocation tables: the percent of a day's calories per meal for each exchange group and for
// protein, fat and carbohydrate; their built-in values and the check of their sum.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nutrition/pfc_display.h"

constexpr int allocation_cell_size = 10;  // up to 9 characters and a NUL
constexpr int allocation_pfc_columns = 3;
constexpr int allocation_field_bytes = 8;

struct AllocationTables {
    char eu[6][6][allocation_cell_size];   // meal x exchange group
    char pfc[6][allocation_pfc_columns][allocation_cell_size];  // meal x protein, fat, carbohydrate
};

// The built-in tables (as at program start).
AllocationTables built_in_allocation_tables();

// A cell's percent: leading blanks skipped, digits up to the first other character, no digits 0.
int32_t allocation_cell_value(const char* text);
int32_t allocation_eu_percent(const AllocationTables& tables, int meal, int group);
int32_t allocation_pfc_percent(const AllocationTables& tables, int meal, int nutrient);
// The sum of all cells of the EU table, or of the PFC table when `pfc` is not 0.
int32_t allocation_table_sum(const AllocationTables& tables, int pfc);

// When the table of `form` does not sum to 100: true, with the message that says so in `text`.
bool allocation_sum_text(const AllocationTables& tables, DisplayForm form, char* text, size_t size);
