// Writing the recipe's serving item into items.asc and keeping the item index up to date.
#include "plan/recipe_to_fit.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_index.h"
#include "fooditems/item_table.h"
#include "fooditems/table_change.h"

namespace {

// The record the serving item goes into: the recipe's earlier record, else the first free one, a record
// being free by what it holds; -1 when there is none.
int32_t serving_place(const TableChange& change, const ServingRecord& serving) {
    char key[item_key_length + 1] = {};
    std::memcpy(key, serving.text, item_key_length);
    char name_columns[serving_name_columns + 1] = {};
    std::memcpy(name_columns, serving.text, serving_name_columns);
    char record[item_record_length + 1];
    int16_t start = index_lookup(key);
    int16_t earlier = start < 0 ? -1
                                : index_search_with(item_table_record, &change.bytes, name_columns,
                                                    serving_name_columns, start, record);
    return earlier != -1 ? index_records[earlier] : table_change_free_record(&change);
}

// Puts the serving over `record`, with its row of the side file when `extras` is given.
int16_t put_serving(TableChange& change, uint16_t record, const ServingRecord& serving, const SideFood* extras) {
    if (!extras) return table_change_put(&change, record, serving.text, false);
    char extension[side_extension_length];
    side_extension_of(*extras, extension);
    return table_change_put_added(&change, record, serving.text, extension, false);
}

}  // namespace

RecipeFit add_recipe_to_fit(const ServingRecord& serving, const SideFood* extras) {
    // The table and its index as they are on disk now, this program's alone until the change is written.
    TableChange change;
    if (table_change_begin(&change) != 0) return RecipeFit::not_written;
    int32_t record = serving_place(change, serving);
    RecipeFit result = RecipeFit::not_written;
    if (record == -1)
        result = RecipeFit::table_full;
    else if (put_serving(change, static_cast<uint16_t>(record), serving, extras) == 0 &&
             table_change_commit(&change) == 0)
        result = RecipeFit::written;
    table_change_end(&change);
    return result;
}
