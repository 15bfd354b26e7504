// The journal of a change of the food table: the changed records and the whole new index, on disk beside
// items.asc before either file is touched, so that a change cut off at any point is finished by the next
// program that opens the table. It names the table it was made for by the state it expects: each record it
// writes as it was before (its text and check sum) and a check sum of itemsptr.dat before; it is rolled
// forward only over that state, over its own after-state, or over a record part before and part after (a
// write a power cut stopped between its blocks), and any other table keeps what it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* journal_file_name = "items.jnl";
// Where a journal made for another table is set aside.
constexpr const char* journal_foreign_name = "items.jnl.foreign";
// The check sum a journal gives a file that was not there.
constexpr uint32_t journal_no_file = 0;

struct TableJournal {
    uint32_t table_records;       // the records of the table the change was made on
    std::vector<uint16_t> records;  // the records changed
    std::vector<uint32_t> before;   // the check sum of each one's 100 characters before the change
    std::vector<char> before_texts;  // their 100 characters each before the change (empty in a journal of the
                                     // form that kept only their check sums)
    std::vector<char> texts;        // their new 100 characters each, in the same order
    uint32_t index_before;          // the check sum of itemsptr.dat before the change (journal_no_file)
    std::vector<uint8_t> index;     // the new itemsptr.dat, whole; empty when the index stays as it is
    // The lines of itemsext.asc for the same records, when there is a side file (else both empty): the
    // check sum of each line's 141 characters before, and their new 141 characters.
    std::vector<uint32_t> side_before;
    std::vector<char> side_before_texts;  // and their 141 characters before (empty as before_texts is)
    std::vector<char> side_texts;
    // A small file beside the table written whole with the change (the exchange values its units were made
    // under), or an empty name: its name (table_journal_beside_name_valid) and its new bytes.
    std::string beside_name;
    std::vector<char> beside_text;
};

// The longest name and text of a file written beside the table.
constexpr size_t journal_beside_name_most = 12;
constexpr size_t journal_beside_text_most = 4096;
// Whether `name` may be a file beside the table: 1 to 12 letters, digits, '_', '-' and '.', not starting
// with '.': a name of the working directory itself, never a path.
bool table_journal_beside_name_valid(const std::string& name);

// The largest journal a change can need: every record of a full table and its line of the side file with
// their before-states, and the index.
uint64_t table_journal_largest();
// The check sum the journal keeps of a file's or a record's bytes (never journal_no_file).
uint32_t table_journal_sum(const void* bytes, size_t size);
// The check sum of the index file `name` as it is on disk (journal_no_file when there is none), read to
// at most the largest index; `same` whether it holds exactly `expected`.
uint32_t table_journal_file_sum(const char* name, const std::vector<uint8_t>& expected, bool& same);

// The journal's bytes: a mark, the counts, the records, the index, and a check sum over all of it.
std::vector<uint8_t> table_journal_encode(const TableJournal& journal);
// Reads a journal's bytes; false when they are not a whole journal.
bool table_journal_decode(const uint8_t* bytes, size_t size, TableJournal* journal);

// Writes the journal beside the table and gets it, and its name, onto the disk with one sync (its check
// sum tells a journal cut short on reading); 0, or -1 (no journal). While the lock is held around the
// change (kept_journal.h) the file is kept for the next change to write over.
int table_journal_write(const TableJournal& journal);
// The two halves of table_journal_write: the bytes written, not synced; then their sync.
int table_journal_put(const TableJournal& journal);
int table_journal_sync();
// Puts the journal's records into items.asc and its index in place, each on the disk; 0, or which step
// failed (the journal stays, for the next open to finish; the old index is still in place).
constexpr int table_apply_records_failed = -1;
constexpr int table_apply_index_failed = -2;
int table_journal_apply(const TableJournal& journal);
// Puts the journal's records and their side file lines back as they were before the change (its texts
// before), each file synced: for a change that failed after it began to write them. 0, or -1.
int table_journal_put_back(const TableJournal& journal);
// Removes the journal once the change is whole on disk; 0, or -1. The removal is not synced: a journal
// that comes back after a crash finds its after-state on disk and is just removed.
int table_journal_remove();
// Leaves the journal where it is for the next open to finish (a change that could not be put back).
void table_journal_leave();
// The journal once its change is whole on disk: a kept file marked as no journal for the next change to
// write over, any other removed; 0, or -1.
int table_journal_done();

enum TableRecovery {
    table_recovery_none,        // no journal was left
    table_recovery_finished,    // a change cut off was finished: the table and its index hold it
    table_recovery_dropped,     // a journal not whole (cut off before the change began) was removed
    table_recovery_failed,      // a journal was left and could not be finished or removed
    table_recovery_foreign,     // a journal made for another table: set aside as items.jnl.foreign
    table_recovery_not_a_file,  // something that is no journal file (a directory, FIFO, link) is in its place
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

// The tests' hooks into a table change. One a process: the tests kill and fail the program itself.
struct TableTestHooks {
    // The journal's write fails (EIO, once) at this step: 1 making it, 2 writing, 3 its sync.
    int32_t journal_fault = 0;
    // The file-system steps of the table change are counted in steps_taken, and the step numbered
    // step_to_kill (from 1; 0 for none) kills the program with SIGKILL just before it is taken.
    int32_t steps_taken = 0;
    int32_t step_to_kill = 0;
};
extern TableTestHooks table_test_hooks;
// Counts one file-system step of a table change (and kills the program there when the test hook says so).
void table_step();
// Gets the names of the current directory onto the disk (after a file was made, renamed or removed); 0 or -1.
int table_sync_directory();
