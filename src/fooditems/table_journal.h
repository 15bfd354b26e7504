// The journal of a change of the food table: the changed records and the whole new index, on disk beside
// items.asc before either file is touched, so that a change cut off at any point is finished by the next
// program that opens the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr const char* journal_file_name = "items.jnl";

struct TableJournal {
    uint32_t table_records;       // the records of the table the change was made on
    std::vector<uint16_t> records;  // the records changed
    std::vector<char> texts;        // their new 100 characters each, in the same order
    std::vector<uint8_t> index;     // the new itemsptr.dat, whole; empty when the index stays as it is
};

// The journal's bytes: a mark, the counts, the records, the index, and a check sum over all of it.
std::vector<uint8_t> table_journal_encode(const TableJournal& journal);
// Reads a journal's bytes; false when they are not a whole journal.
bool table_journal_decode(const uint8_t* bytes, size_t size, TableJournal* journal);

// Writes the journal beside the table and gets it, and its name, onto the disk; 0, or -1 (no journal).
int table_journal_write(const TableJournal& journal);
// Puts the journal's records into items.asc and its index in place, each on the disk; 0, or which step
// failed (the journal stays, for the next open to finish; the old index is still in place).
constexpr int table_apply_records_failed = -1;
constexpr int table_apply_index_failed = -2;
int table_journal_apply(const TableJournal& journal);
// Removes the journal once the change is whole on disk; 0, or -1.
int table_journal_remove();

enum TableRecovery {
    table_recovery_none,        // no journal was left
    table_recovery_finished,    // a change cut off was finished: the table and its index hold it
    table_recovery_dropped,     // a journal not whole (cut off before the change began) was removed
    table_recovery_failed,      // a journal was left and could not be finished or removed
};

// Finishes or drops a journal that a program left behind; called while the table's lock is held, before
// the table or its index is read.
TableRecovery table_journal_recover();
// table_journal_recover under the lock the caller holds; false, after the message, when a change cut off
// could not be finished.
bool table_journal_finish();
// Finishes a change that a killed program left, when no other program is changing the table: for a
// reader, before it reads the table. Reports a change that cannot be finished.
void table_journal_recover_if_idle();

// A test hook: the file-system steps of the table change are counted in table_steps_taken, and the step
// numbered table_step_to_kill (from 1; 0 for none) kills the program with SIGKILL just before it is taken.
extern int32_t table_steps_taken;
extern int32_t table_step_to_kill;
// Counts one file-system step of a table change (and kills the program there when the test hook says so).
void table_step();
// Gets the names of the current directory onto the disk (after a file was made, renamed or removed); 0 or -1.
int table_sync_directory();
