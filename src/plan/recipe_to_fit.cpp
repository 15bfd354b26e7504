// Writing the recipe's serving item into items.asc and keeping the item index up to date.
#include "plan/recipe_to_fit.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_index.h"
#include "fooditems/item_table.h"
#include "fooditems/table_change.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "screen/box.h"

namespace {

// The name field and the columns after it up to the typical serving: what tells one food from another.
constexpr int recipe_name_columns = 25;

// The record the serving item goes into: the recipe's earlier record, else the first free one, a record
// being free by what it holds; -1 when there is none.
int32_t serving_record(const TableChange& change) {
    char key[item_key_length + 1] = {};
    std::memcpy(key, recipe.serving_item, item_key_length);
    char name_columns[recipe_name_columns + 1] = {};
    std::memcpy(name_columns, recipe.serving_item, recipe_name_columns);
    char record[item_record_length + 1];
    int16_t start = index_lookup(key);
    int16_t earlier = start < 0 ? -1
                                : index_search_with(item_table_record, &change.bytes, name_columns,
                                                    recipe_name_columns, start, record);
    return earlier != -1 ? index_records[earlier] : table_change_free_record(&change);
}

}  // namespace

int16_t add_recipe_to_fit(const char* name) {
    compute_recipe_totals();
    build_serving_item(name);
    std::memset(recipe.serving_item, ' ', recipe_name_columns);
    size_t length = std::strlen(name);
    if (length > static_cast<size_t>(item_width_name)) length = item_width_name;
    std::memcpy(recipe.serving_item, name, length);

    // The table and its index as they are on disk now, this program's alone until the change is written.
    TableChange change;
    if (table_change_begin(&change) != 0) return -1;
    int32_t record = serving_record(change);
    int16_t result = -1;
    if (record == -1)
        show_message("Item table full, recipe not added to table.");
    else if (table_change_put(&change, static_cast<uint16_t>(record), recipe.serving_item, false) == 0)
        result = table_change_commit(&change);
    table_change_end(&change);
    return result;
}
