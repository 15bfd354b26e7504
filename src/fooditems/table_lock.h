// The advisory lock on the food item table that every writer of items.asc and itemsptr.dat holds for the
// whole of a change, so that two programs never change the table and its index at once.
#pragma once

#include <cstdint>

// How a writer waits for the lock. One a process, as the lock it waits for.
struct TableLockWait {
    // How long a writer waits before it says it is waiting, and before it gives up, in milliseconds.
    int32_t report_ms = 1000;
    int32_t give_up_ms = 60000;
    // Asked every 20 ms while the lock is waited for, without waiting itself: true gives the wait up (ESC
    // was pressed). The program installs it; without it only the time gives the wait up.
    bool (*given_up)() = nullptr;
};
extern TableLockWait table_lock_wait;

enum TableLock {
    table_lock_held,       // the lock is this program's until table_unlock
    table_lock_no_table,   // there is no items.asc to lock
    table_lock_busy,       // another program held it for the whole wait
};

// Takes the lock on items.asc, waiting while another program holds it (item_message_waiting_for_table
// once the wait is long, item_message_table_busy when it is given up). Taken again by a program that holds
// it, it only counts: each table_lock that gave table_lock_held needs its table_unlock.
TableLock table_lock();
// Takes the lock only when no other program holds it, without waiting or saying anything.
TableLock table_lock_now();
void table_unlock();
// Whether this program holds the lock.
bool table_lock_is_held();
// Work the program owes before the lock goes (a change's syncs left for after its answer), done then.
void table_lock_on_release(void (*work)());
// Whether the lock is held around the one taken last (a session of changes, as the item editor's).
bool table_lock_nested();
