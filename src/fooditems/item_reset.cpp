// Forgetting the index and the open food table.
#include "fooditems/item_reset.h"

#include <cstring>

#include "fooditems/food_table.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/table_change.h"
#include "fooditems/unsettled_change.h"

// Empties the program's food state, closing the item file before the data read from it is dropped;
// an index count of 0 makes the next lookup load again.
void item_tables_reset() {
    close_item_file();
    food_table.index = ItemIndex{};
    food_table.current = MealEntry{};
    food_table_forget(food_table);
    unsettled_change_drop();
    table_change_failed = false;
}
