// Clearing, deleting and filling the lines of the recipe.
#include "plan/recipe_lines.h"

#include "plan/meal_lines.h"
#include "plan/recipe_data.h"

namespace {

// Edits the recipe's fixed array in place; an index outside 0 to 49 changes nothing.
bool recipe_line_valid(int16_t line) { return line >= 0 && line < recipe_line_count; }

}  // namespace

void clear_recipe_line(int16_t line) {
    if (!recipe_line_valid(line)) return;
    clear_meal_entry(&recipe_lines[line]);
}

void delete_recipe_line(int16_t line) {
    if (line < 0 || line >= recipe_last_line || recipe_last_line >= recipe_line_count) return;
    for (int16_t at = line; at < recipe_last_line; ++at) recipe_lines[at] = recipe_lines[at + 1];
    clear_meal_entry(&recipe_lines[recipe_last_line]);
    // Clearing an entry keeps its name, so the name is emptied separately.
    recipe_lines[recipe_last_line].name[0] = '\0';
    --recipe_last_line;
}

void set_recipe_line_item(int16_t line) {
    if (!recipe_line_valid(line)) return;
    store_item_in_entry(&recipe_lines[line]);
}
