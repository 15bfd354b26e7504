// The syncs and writes of a change answered first, made once its answer is on screen.
#include "fooditems/unsettled_change.h"

#include "fooditems/file_stamp.h"
#include "fooditems/food_item.h"
#include "fooditems/food_table.h"
#include "fooditems/item_messages.h"
#include "fooditems/kept_journal.h"
#include "fooditems/table_change_failed.h"
#include "fooditems/table_lock.h"

namespace {

struct UnsettledChange {
    bool held = false;
    TableJournal journal;
};
// One a process: it lives under the table's lock, which is the process's, until the key wait settles it.
UnsettledChange unsettled;
bool answer_first = false;

// A change whose syncs or writes failed: the table is read again from the disk by the next look at it.
void settle_failed(ItemMessage message) {
    table_change_failed = true;
    food_table_forget(food_table);
    item_report(message);
}

void settle_before_release() { table_change_settle(); }

}  // namespace

void table_change_answer_first(bool on) {
    table_change_settle();
    answer_first = on;
    table_lock_on_release(on ? settle_before_release : nullptr);
}

bool table_change_answers_first() { return answer_first && table_lock_nested(); }

void unsettled_change_hold(const TableJournal& journal) {
    unsettled.held = true;
    unsettled.journal = journal;
}

TableSettle table_change_settle() {
    if (!unsettled.held) return table_settle_none;
    unsettled.held = false;
    const TableJournal& journal = unsettled.journal;
    if (table_journal_sync() != 0) {
        // Nothing of the table was touched yet.
        table_journal_remove();
        settle_failed(item_message_record_not_written);
        return table_settle_failed;
    }
    if (table_journal_apply(journal) != 0) {
        if (table_journal_put_back(journal) != 0) {
            table_journal_leave();
            settle_failed(item_message_unfinished_change);
            return table_settle_failed;
        }
        if (table_journal_remove() == 0) table_sync_directory();
        settle_failed(item_message_record_not_written);
        return table_settle_failed;
    }
    if (table_journal_done() != 0) {
        table_change_failed = true;
        item_report(item_message_journal_left);
    }
    // The files as written now are the program's table.
    food_table.table_stamp = file_stamp_of(item_file_name);
    return table_settle_done;
}

void unsettled_change_drop() {
    unsettled = UnsettledChange{};
    kept_journal_forget();
}
