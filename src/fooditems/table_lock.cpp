// The lock on items.asc: flock on a descriptor of its own, which goes with the process if it is killed.
#include "fooditems/table_lock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "fooditems/food_item.h"
#include "fooditems/item_messages.h"
#include "fooditems/kept_journal.h"
#include "platform/dos_files.h"

// Process-wide: the lock belongs to the process (flock), so its waits, the way ESC gives one up and the
// open file that holds it exist once however many changes are made.
TableLockWait table_lock_wait;

namespace {

// The open file that holds the lock, and how many table_lock calls it answers.
struct HeldLock {
    FILE* file = nullptr;
    int32_t depth = 0;
    void (*before_release)() = nullptr;
};
// One a process, as the lock it holds (flock belongs to the process).
HeldLock held;

int64_t now_ms() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

namespace {

// Takes the lock, waiting for it while another program holds it when `wait` is set.
TableLock take_lock(bool wait) {
    if (held.depth > 0) {
        ++held.depth;
        return table_lock_held;
    }
    FILE* file = dos_open_data(item_file_name, "rb");
    if (!file) return table_lock_no_table;
    int64_t start = now_ms();
    bool reported = false;
    while (flock(fileno(file), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) break;  // a file system without locks: go on without
        if (!wait) {
            std::fclose(file);
            return table_lock_busy;
        }
        int64_t waited = now_ms() - start;
        if (waited >= table_lock_wait.give_up_ms || (table_lock_wait.given_up && table_lock_wait.given_up())) {
            std::fclose(file);
            item_report(item_message_table_busy);
            return table_lock_busy;
        }
        if (!reported && waited >= table_lock_wait.report_ms) {
            item_report(item_message_waiting_for_table);
            reported = true;
        }
        usleep(20000);
    }
    held.file = file;
    held.depth = 1;
    return table_lock_held;
}

}  // namespace

TableLock table_lock() { return take_lock(true); }

TableLock table_lock_now() { return take_lock(false); }

void table_unlock() {
    if (held.depth == 0) return;
    if (held.depth == 1 && held.before_release) held.before_release();
    if (--held.depth > 0) return;
    kept_journal_let_go();
    std::fclose(held.file);  // closing the only descriptor of this open file lets the lock go
    held.file = nullptr;
}

bool table_lock_is_held() { return held.depth > 0; }

void table_lock_on_release(void (*work)()) { held.before_release = work; }

bool table_lock_nested() { return held.depth > 1; }
