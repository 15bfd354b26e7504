// Forgetting the index and the open food table.
#include "fooditems/item_reset.h"

#include <cstring>

#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/table_change.h"

// Closes the table file, then puts the shared index arrays, their count and flags, the current
// item and the failed-change flag back to their start values.
void item_tables_reset() {
    close_item_file();
    std::memset(index_keys, 0, sizeof index_keys);
    std::memset(index_records, 0, sizeof index_records);
    index_count = 0;
    index_loaded = false;
    index_in_order = false;
    index_file_behind = false;
    index_file_entries = 0;
    current_item = MealEntry{};
    table_change_failed = false;
}
