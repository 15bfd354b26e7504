// The program's food table and the stamps that tell whether its files changed since they were read.
#include "fooditems/food_table.h"

// korvale's food table. One a process: the open items.asc and its index are the program's, and the
// screens of other folders still reach it by the forms of the lookups without a table.
FoodTable food_table = {};

bool food_table_known_whole(const FoodTable& table, const DiskStamp& stamp) {
    return file_stamps_equal(stamp, table.checked_stamp) ||
           (!table.bytes.empty() && file_stamps_equal(stamp, table.table_stamp));
}

void food_table_forget(FoodTable& table) {
    table.bytes.clear();
    table.table_stamp = DiskStamp{};
    table.index_stamp = DiskStamp{};
    table.checked_stamp = DiskStamp{};
    table.records_from_image = false;
}
