// The shopping list's facts from the working directory: saved recipes and the food table's groups.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "documents/document_bytes.h"
#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/number_text.h"
#include "nutrition/exchange_groups.h"
#include "plan/line_list.h"
#include "plan/recipe_file.h"
#include "plan/shopping_list.h"
#include "platform/dos_files.h"

namespace {

constexpr int recipe_file_most_bytes = recipe_file_head_bytes + 50 * recipe_file_line_bytes;

// The recipe's servings and lines from the first `count` bytes of its file, as a loaded recipe takes
// them: servings outside 1 to 99 are 1, a last line outside 0 to 49 ends the recipe at its first line,
// and a line the file ends inside keeps what it got.
void recipe_lines_from_bytes(const uint8_t* bytes, int count, RecipeLines& recipe) {
    std::memset(&recipe, 0, sizeof recipe);
    DocumentReader reader{bytes, count, 0};
    char servings[4] = {};
    read_document_bytes(reader, servings, 3);
    WholeNumber whole = read_whole_number(servings);
    recipe.servings = !whole.negative && whole.value >= 1 && whole.value <= 99 ? static_cast<int16_t>(whole.value) : 1;
    int16_t last = 0;
    if (!read_document_word(reader, &last) || last < 0 || last >= 50) return;
    recipe.last_line = last;
    for (int16_t line = 0; line <= last; ++line) {
        MealEntry& entry = recipe.lines[line];
        bool name_whole = read_document_bytes(reader, entry.name, sizeof entry.name);
        entry.name[sizeof entry.name - 1] = '\0';
        int16_t quantity = 0;
        if (!name_whole || !read_document_word(reader, &quantity)) return;
        entry.quantity = quantity;
    }
}

}  // namespace

bool read_saved_recipe(const char* name, RecipeLines& recipe) {
    // Only a document's name becomes a file name: nothing a line holds reaches another directory.
    size_t length = std::strlen(name);
    if (length == 0 || length > 8) return false;
    for (size_t at = 0; at < length; ++at)
        if (static_cast<unsigned char>(name[at]) > 0x7F || !std::isalnum(static_cast<unsigned char>(name[at])))
            return false;
    char file_name[16];
    std::snprintf(file_name, sizeof file_name, "%s.rc", name);
    FILE* stream = dos_open_data(file_name, "rb");
    if (!stream) return false;
    uint8_t bytes[recipe_file_most_bytes];
    size_t count = std::fread(bytes, 1, sizeof bytes, stream);
    bool unreadable = std::ferror(stream) != 0;
    std::fclose(stream);
    if (unreadable) return false;
    recipe_lines_from_bytes(bytes, static_cast<int>(count), recipe);
    LineList list{};
    for (int line = 0; line < 50; ++line) list.lines[line] = &recipe.lines[line];
    list.last_line = &recipe.last_line;
    look_up_list_lines(&list, 1);
    return true;
}

int table_food_group(const MealEntry& food) {
    // The whole name field, so that no longer name is taken for it.
    char field[item_name_length + 1];
    size_t length = strnlen(food.name, sizeof food.name);
    while (length > 0 && food.name[length - 1] == ' ') --length;
    if (length == 0 || length > static_cast<size_t>(item_name_length) || !item_file) return shopping_group_others;
    std::memcpy(field, food.name, length);
    std::memset(field + length, ' ', static_cast<size_t>(item_name_length) - length);
    field[item_name_length] = '\0';
    int16_t position = index_lookup(field);
    char record[item_record_length + 1];
    if (position == -1 || index_search(item_file, field, item_name_length, position, record) < 0)
        return shopping_group_others;
    for (int group = 0; group < exchange_groups; ++group)
        if (item_text_equal(record + item_column_primary_eu, exchange_group_codes[group], item_width_primary_eu))
            return group;
    return shopping_group_others;
}

void build_shopping_list_from_files(const MenuLines* menus, int count, ShoppingList& list) {
    const bool was_open = item_file != nullptr;
    if (!was_open) open_item_file();
    ShoppingSources sources{read_saved_recipe, table_food_group};
    build_shopping_list(menus, count, sources, list);
    if (!was_open) close_item_file();
}
