// The lock and the check before korvale writes items.asc and itemsptr.dat.
#include "fooditems/screen/table_change.h"

#include "fooditems/food_item.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_table.h"
#include "fooditems/table_lock.h"
#include "screen/box.h"

// Joins the table's lock to a check of the file, made while the lock is held so that another
// program taking the same lock cannot alter the table between check and change. Only after a 0
// does the caller owe end_table_change.
int16_t begin_table_change() {
    TableLock lock = table_lock();
    if (lock == table_lock_busy) return -1;  // its message stands
    if (lock == table_lock_no_table) {
        item_report(item_message_cant_open_item_file);
        return -1;
    }
    ItemTableFault fault = item_table_check_file(item_file_name);
    if (fault.check == item_table_whole) return 0;
    char text[100];
    item_table_fault_text(fault, item_file_name, text, sizeof text);
    show_message(text);
    table_unlock();
    return -1;
}

void end_table_change() { table_unlock(); }
