// Writing the recipe's serving item into items.asc and keeping the item index up to date.
#include "plan/recipe_to_fit.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_record.h"
#include "fooditems/screen/table_change.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "platform/dos_files.h"
#include "screen/box.h"

namespace {

// The name field and the columns after it up to the typical serving: what tells one food from another.
constexpr int recipe_name_columns = 25;

// The first free entry whose record really is free: an entry that calls a food free is passed over,
// so no food is ever written over.
int16_t free_record_position(FILE* stream) {
    char record[item_record_length + 1];
    for (int16_t position = index_first_free(); position != -1; position = index_next_free(static_cast<int16_t>(position + 1))) {
        if (read_item_record(stream, index_records[position], record) == 0 &&
            std::memcmp(record, item_free_key, item_key_length) == 0)
            return position;
    }
    return -1;
}

void close_stream(FILE* stream, bool own_stream) {
    if (own_stream) std::fclose(stream);
}

// The serving item written over its earlier record or a free one, and the index with it.
int16_t add_serving_item(const char* name) {
    compute_recipe_totals();
    build_serving_item(name);
    std::memset(recipe.serving_item, ' ', recipe_name_columns);
    size_t length = std::strlen(name);
    if (length > static_cast<size_t>(item_width_name)) length = item_width_name;
    std::memcpy(recipe.serving_item, name, length);

    // While the Menu or Recipe screen holds items.asc open the record goes through that stream, which
    // would otherwise go on reading what it buffered before the write.
    bool own_stream = item_file == nullptr;
    FILE* stream = own_stream ? dos_open(item_file_name, "r+") : item_file;
    if (!stream) {
        item_report(item_message_cant_open_item_file);
        return -1;
    }
    // Without the index nothing can be found or placed; its message stands.
    if (index_count == 0 && load_index() != 0) {
        close_stream(stream, own_stream);
        return -1;
    }
    char key[item_key_length + 1] = {};
    std::memcpy(key, recipe.serving_item, item_key_length);
    char name_columns[recipe_name_columns + 1] = {};
    std::memcpy(name_columns, recipe.serving_item, recipe_name_columns);

    char record[item_record_length + 1];
    int16_t start = index_lookup(key);
    int16_t earlier = start < 0 ? -1 : index_search(stream, name_columns, recipe_name_columns, start, record);
    if (earlier != -1) {
        int written = write_item_record(stream, index_records[earlier], recipe.serving_item);
        close_stream(stream, own_stream);
        if (written != 0) return -1;
        // An index that an earlier save could not write is written now, so "Saved..." means all of it.
        return index_file_behind && write_index() != 0 ? -1 : 0;
    }

    int16_t free_position = free_record_position(stream);
    if (free_position == -1) {
        show_message("Item table full, recipe not added to table.");
        close_stream(stream, own_stream);
        return -1;
    }
    if (write_item_record(stream, index_records[free_position], recipe.serving_item) != 0) {
        close_stream(stream, own_stream);
        return -1;
    }
    close_stream(stream, own_stream);
    // The record is taken whatever happens to the index file: the index in memory no longer calls it
    // free, and a free record is only ever written after a look at it.
    reposition_index_entry(free_position, key);
    return write_index() == 0 ? 0 : -1;
}

}  // namespace

int16_t add_recipe_to_fit(const char* name) {
    // The record and the index are written while the table is this program's alone.
    if (begin_table_change() != 0) return -1;
    int16_t result = add_serving_item(name);
    end_table_change();
    return result;
}
