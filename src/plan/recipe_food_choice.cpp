// What decides whether the recipe just saved may write its serving into items.asc: whether it has
// lines, and whether its record would replace another food.
#include "plan/recipe_food_choice.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "platform/dos_files.h"

bool recipe_has_lines(const Recipe& recipe) {
    for (int16_t line = 0; line <= recipe.last_line && line < line_limit; ++line) {
        const char* name = recipe.lines[line].name;
        while (*name == ' ') ++name;
        if (*name != '\0') return true;
    }
    return false;
}

bool replaces_another_food(const ServingRecord& serving) {
    const char* columns = serving.text;
    char key[item_key_length + 1] = {};
    std::memcpy(key, columns, item_key_length);
    int16_t start = index_lookup(key);
    if (start < 0) return false;
    // While the Menu or Recipe screen holds items.asc open it is read through that stream.
    bool own_stream = item_file == nullptr;
    FILE* stream = own_stream ? dos_open_data(item_file_name, "rb") : item_file;
    if (!stream) return false;
    char record[item_record_length + 1];
    int16_t found = index_search(stream, columns, serving_name_columns, start, record);
    if (own_stream) std::fclose(stream);
    if (found < 0) return false;
    return std::memcmp(record + item_column_typical_serving, columns + item_column_typical_serving,
                       item_column_grams - item_column_typical_serving) != 0;
}

