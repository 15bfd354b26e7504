// The menu's line blocks: their allocation at start-up and clearing them for a new menu.
#include "plan/entry_blocks.h"

#include <cstdlib>
#include <cstring>

// Holds the menu's lines as separately allocated blocks reached through one shared pointer table.
// The start-up call fills the table through a replaceable allocator; clearing later empties the
// blocks in place, so pointers to lines stay good from one menu to the next.
MenuMeals menu_meals;

static void* entry_block_malloc(size_t size) { return std::malloc(size); }

void* (*entry_block_allocator)(size_t size) = entry_block_malloc;

int16_t allocate_entry_blocks() {
    for (int line = 0; line < entry_lines; ++line) {
        for (int column = 0; column < entry_columns; ++column) {
            // A repeated call after a failure goes on with the blocks still lacking and leaves the
            // others' contents alone.
            if (menu_meals.blocks[line][column]) continue;
            void* block = entry_block_allocator(sizeof(MealEntry));
            if (!block) return -1;
            std::memset(block, 0, sizeof(MealEntry));
            menu_meals.blocks[line][column] = static_cast<MealEntry*>(block);
        }
    }
    return 0;
}

void clear_entry_blocks() {
    for (int line = 0; line < entry_lines; ++line) {
        for (int column = 0; column < entry_columns; ++column) {
            if (menu_meals.blocks[line][column]) std::memset(menu_meals.blocks[line][column], 0, sizeof(MealEntry));
        }
    }
    for (int column = 0; column < entry_columns; ++column) menu_meals.last_line[column] = 0;
}
