// Menu lines for tests: the blocks allocated and cleared, and lines filled with a food's values.
#pragma once

#include <cstdio>
#include <cstring>

#include "menu/entry_blocks.h"
#include "menu/menu_totals.h"

// Every line empty, every last_line 0 and every total 0.
inline void fresh_menu() {
    allocate_entry_blocks();
    clear_entry_blocks();
    clear_menu_totals();
}

// Line `line` of `column` as a food of the given values per measure, and a quantity.
inline MealEntry& menu_line(int line, int column, const char* name, int16_t quantity) {
    MealEntry& entry = *entry_blocks[line][column];
    std::memset(&entry, 0, sizeof entry);
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.quantity = quantity;
    if (last_line[column] < line) last_line[column] = static_cast<int16_t>(line);
    return entry;
}
