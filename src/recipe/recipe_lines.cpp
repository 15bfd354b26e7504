// Clearing, deleting and filling the lines of the recipe.
#include "recipe/recipe_lines.h"

#include <cstring>

#include "fooditems/item_file.h"
#include "recipe/recipe_data.h"

namespace {

bool recipe_line_valid(int16_t line) { return line >= 0 && line < recipe_line_count; }

// From the last character back to the second, blanks and NULs become NULs; the first stays.
void recipe_trim_name(char* text) {
    size_t length = std::strlen(text);
    for (size_t i = length; i > 1; --i) {
        if (text[i - 1] != ' ') break;
        text[i - 1] = '\0';
    }
}

}  // namespace

void clear_recipe_line(int16_t line) {
    if (!recipe_line_valid(line)) return;
    MealEntry& entry = recipe_lines[line];
    char name[sizeof entry.name];
    std::memcpy(name, entry.name, sizeof name);
    entry = MealEntry{};
    std::memcpy(entry.name, name, sizeof name);
}

void delete_recipe_line(int16_t line) {
    if (line < 0 || line >= recipe_last_line || recipe_last_line >= recipe_line_count) return;
    for (int16_t at = line; at < recipe_last_line; ++at) recipe_lines[at] = recipe_lines[at + 1];
    recipe_lines[recipe_last_line] = MealEntry{};
    --recipe_last_line;
}

void set_recipe_line_item(int16_t line) {
    if (!recipe_line_valid(line)) return;
    recipe_lines[line] = current_item;
    recipe_lines[line].name[sizeof recipe_lines[line].name - 1] = '\0';
    recipe_trim_name(recipe_lines[line].name);
}
