// Emptying, filling and deleting the lines of a meal.
#include "plan/meal_lines.h"

#include <cstring>

#include "fooditems/item_file.h"
#include "plan/entry_blocks.h"

void clear_meal_entry(MealEntry* entry) {
    entry->quantity = 0;
    std::memset(entry->measure, 0, sizeof entry->measure);
    std::memset(entry->typical_serving, 0, sizeof entry->typical_serving);
    entry->grams = 0;
    entry->calories = 0;
    for (uint16_t& units : entry->eu) units = 0;
    entry->protein = 0;
    entry->fat = 0;
    entry->carbohydrate = 0;
}

void store_item_in_entry(MealEntry* entry) {
    *entry = current_item;
    entry->name[sizeof entry->name - 1] = '\0';
    trim_trailing_blanks(entry->name);
}

static bool entry_place_valid(int16_t line, int16_t column) {
    return line >= 0 && line < entry_lines && column >= 0 && column < entry_columns && entry_blocks[line][column];
}

void clear_entry(int16_t line, int16_t column) {
    if (entry_place_valid(line, column)) clear_meal_entry(entry_blocks[line][column]);
}

void store_current_item(int16_t line, int16_t column) {
    if (entry_place_valid(line, column)) store_item_in_entry(entry_blocks[line][column]);
}

void delete_line(int16_t line, int16_t column) {
    if (column < 0 || column >= entry_columns || line < 0 || line >= last_line[column]) return;
    int16_t last = last_line[column];
    if (last >= entry_lines) last = entry_lines - 1;
    for (int16_t at = line; at < last; ++at) *entry_blocks[at][column] = *entry_blocks[at + 1][column];
    MealEntry* freed = entry_blocks[last][column];
    clear_meal_entry(freed);
    freed->name[0] = '\0';
    last_line[column] = static_cast<int16_t>(last - 1);
}

void trim_trailing_blanks(char* text) {
    size_t length = std::strlen(text);
    for (size_t at = length; at > 1; --at) {
        if (text[at - 1] != ' ') break;
        text[at - 1] = '\0';
    }
}
