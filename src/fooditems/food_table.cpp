// The program's food table and the stamps that tell whether its files changed since they were read.
#include "fooditems/food_table.h"

FoodTable food_table = {};

void food_table_forget(FoodTable& table) {
    table.bytes.clear();
    table.table_stamp = DiskStamp{};
    table.index_stamp = DiskStamp{};
}
