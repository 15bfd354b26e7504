// The lines of a menu: 50 lines by 7 columns of separately allocated MealEntry blocks, and each column's last line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fooditems/meal_entry.h"

constexpr int entry_lines = 50;
constexpr int entry_columns = 7;

// The menu's meals: a column of lines for each of the six meals and a seventh.
struct MenuMeals {
    // blocks[line][column]; every pointer is set by allocate_entry_blocks and the blocks are never freed.
    MealEntry* blocks[entry_lines][entry_columns];
    // The highest line in use of each column, 0 to 49.
    int16_t last_line[entry_columns];
};

extern MenuMeals menu_meals;

// Where the blocks come from; tests put an allocator here that runs out.
extern void* (*entry_block_allocator)(size_t size);

// Allocates the blocks not yet allocated, line by line and within a line column 0 to 6, each one cleared.
// 0, or -1 when an allocation failed (the blocks already allocated stay).
int16_t allocate_entry_blocks();

// Empties every allocated line of every column and sets every last line to 0.
void clear_entry_blocks();
