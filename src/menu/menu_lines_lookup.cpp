// A loaded menu's lines looked up again in the food item table.
#include "menu/menu_lines_lookup.h"

#include <cstdint>

#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "menu/entry_blocks.h"
#include "menu/meal_lines.h"

int16_t look_up_item(const char* name) {
    const char* at = name;
    while (*at == ' ') ++at;
    if (*at == '\0') return -1;
    int16_t position = index_lookup(name);
    if (position == -1 || find_item(name, position) != 0) return -1;
    return 0;
}

// Whether any line 0 to last_line of any column names something: an empty menu needs no food table.
static bool menu_names_a_food() {
    for (int16_t column = 0; column < entry_columns; ++column) {
        for (int16_t line = 0; line <= last_line[column] && line < entry_lines; ++line) {
            const MealEntry* entry = entry_blocks[line][column];
            if (entry && entry->name[0] != '\0' && entry->name[0] != ' ') return true;
        }
    }
    return false;
}

void look_up_line(int16_t line, int16_t column, int16_t quantity, bool table_open) {
    MealEntry* entry = entry_blocks[line][column];
    if (!entry) return;
    if (table_open && look_up_item(entry->name) == 0) {
        current_item.quantity = quantity;
        store_current_item(line, column);
    } else {
        // The line counts nothing, but keeps what was saved: saving it again loses no quantity.
        clear_entry(line, column);
        entry->quantity = quantity;
    }
}

void look_up_menu_lines() {
    if (!menu_names_a_food()) return;
    const bool was_open = item_file != nullptr;
    const bool open = was_open || open_item_file() == 0;
    for (int16_t column = 0; column < entry_columns; ++column) {
        int16_t last = last_line[column];
        if (last >= entry_lines) last = entry_lines - 1;
        for (int16_t line = 0; line <= last; ++line) {
            MealEntry* entry = entry_blocks[line][column];
            if (!entry) continue;
            entry->name[sizeof entry->name - 1] = '\0';
            look_up_line(line, column, entry->quantity, open);
        }
    }
    if (!was_open) close_item_file();
}
