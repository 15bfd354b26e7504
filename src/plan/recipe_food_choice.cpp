// Deciding whether the recipe just saved may write its serving into items.asc, and asking when it
// would replace another food.
#include "plan/recipe_food_choice.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "platform/dos_files.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// The name field and the columns after it up to the typical serving, as the save matches them.
constexpr int name_columns = item_column_typical_serving;

bool recipe_has_lines() {
    for (int16_t line = 0; line <= recipe.last_line && line < recipe_line_count; ++line) {
        const char* name = recipe.lines[line].name;
        while (*name == ' ') ++name;
        if (*name != '\0') return true;
    }
    return false;
}

// Whether the record the save would write over is a food of its own rather than a recipe's serving:
// a recipe's serving has "1" and "Serving" in the columns from the typical serving to the grams, as
// serving_item holds them. Nothing is found when the table or its index cannot be read; the save
// then reports that itself.
bool replaces_another_food() {
    const char* columns = recipe.serving_item;
    char key[item_key_length + 1] = {};
    std::memcpy(key, columns, item_key_length);
    int16_t start = index_lookup(key);
    if (start < 0) return false;
    // While the Menu or Recipe screen holds items.asc open it is read through that stream.
    bool own_stream = item_file == nullptr;
    FILE* stream = own_stream ? dos_open(item_file_name, "rb") : item_file;
    if (!stream) return false;
    char record[item_record_length + 1];
    int16_t found = index_search(stream, columns, name_columns, start, record);
    if (own_stream) std::fclose(stream);
    if (found < 0) return false;
    return std::memcmp(record + item_column_typical_serving, columns + item_column_typical_serving,
                       item_column_grams - item_column_typical_serving) != 0;
}

// Y replaces the food, N or ESC keeps it; any other key sounds and asks again.
bool replace_answered(const char* name) {
    char question[96];
    std::snprintf(question, sizeof question, "%s is a food of the table: replace it with this recipe (Y/N)?", name);
    int16_t end = show_message(question);
    underline_cursor();
    place_cursor(message_row, static_cast<int16_t>(end + 1));
    bool replace = false;
    for (;;) {
        int key = read_key();
        if (key == 'Y' || key == 'y') {
            replace = true;
            break;
        }
        if (key == 'N' || key == 'n' || key == key_escape) break;
        alarm();
    }
    hide_cursor();
    clear_message_line();
    return replace;
}

}  // namespace

RecipeFoodChoice choose_recipe_food(const char* name) {
    if (!recipe_has_lines()) return recipe_food_none;
    compute_recipe_totals();
    // The serving item's name columns are then the ones the save finds its record by.
    bool fits = build_serving_item(name);
    if (!fits) {
        show_message("Saved; one serving is too large for the food table, no food added.");
        return recipe_food_kept;
    }
    if (replaces_another_food() && !replace_answered(name)) {
        char kept[80];
        std::snprintf(kept, sizeof kept, "Recipe saved; the food %s was not replaced.", name);
        show_message(kept);
        return recipe_food_kept;
    }
    return recipe_food_add;
}
