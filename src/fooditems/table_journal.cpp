// The food table's journal: written whole before a change, applied, removed last; finished at the next open.
#include "fooditems/table_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/index_entry.h"
#include "fooditems/item_messages.h"
#include "fooditems/table_lock.h"
#include "platform/dos_files.h"

// Carries a change of the food table over a cut-off: the new records and index go to a journal
// first, then into the two files, and the journal is removed last. The journal holds whole new
// texts and their record numbers, so applying it a second time gives the same files, and recovery
// can simply start again from the top. Its size, check sum and table size decide whether a journal
// found on disk is applied or dropped. Recovery must run under the table lock and before the table
// is read. The file-system steps on the way are counted, so that a test can stop the program at a
// chosen one.
int32_t table_steps_taken = 0;
int32_t table_step_to_kill = 0;

// Call it just before the step it counts: with table_step_to_kill at 3, two steps are done and the
// third is not. SIGKILL cannot be caught, so no cleanup runs, as in a real kill.
void table_step() {
    ++table_steps_taken;
    if (table_step_to_kill != 0 && table_steps_taken == table_step_to_kill) raise(SIGKILL);
}

// Syncing a file does not by itself bring its new name onto the disk; the directory that holds the
// name needs its own fsync.
int table_sync_directory() {
    table_step();
    int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return -1;
    int synced = fsync(directory);
    close(directory);
    return synced;
}

namespace {

constexpr uint8_t journal_mark[4] = {'K', 'V', 'J', '1'};
// 14 bytes: the mark at 0, the table records at 4, the records changed at 8 and the index bytes at
// 10. table_journal_decode reads at these same offsets.
constexpr size_t journal_head_bytes = 4 + 4 + 2 + 4;  // mark, table records, records changed, index bytes
constexpr size_t journal_record_bytes = 2 + item_record_length;
constexpr size_t journal_sum_bytes = 4;

// FNV-1a over the bytes.
uint32_t check_sum(const uint8_t* bytes, size_t size) {
    // The sum wraps modulo 2^32 by design. Another start value or multiplier would make journals
    // already on disk fail their check, and recovery would drop them.
    uint32_t sum = 2166136261u;
    for (size_t i = 0; i < size; ++i) sum = (sum ^ bytes[i]) * 16777619u;
    return sum;
}

// Low byte first whatever the machine: 0x0102 is stored as 02 01.
void put_u16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint16_t get_u16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

uint32_t get_u32(const uint8_t* at) {
    // Each byte is widened before its shift, as a top byte of 0x80 or more would not fit a signed
    // int when shifted by 24.
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

// The journal's bytes as they are on disk; false when there is none. `present` says whether a journal of
// any kind (a file, or something else under its name) is there.
bool read_journal(std::vector<uint8_t>& bytes, bool& present) {
    bytes.clear();
    table_step();
    FILE* file = dos_open(journal_file_name, "rb");
    struct stat status;
    // lstat does not follow links, so even a link that leads nowhere counts as present.
    present = file != nullptr || (lstat(journal_file_name, &status) == 0);
    if (!file) return false;
    bool regular = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
    if (regular) {
        bytes.resize(static_cast<size_t>(status.st_size));
        // A short read makes the result false while `present` stays true, which recovery takes as
        // a failure and not as a missing journal.
        regular = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return regular;
}

}  // namespace

// One record of 100 characters with no index takes 14 + 102 + 4 = 120 bytes. `texts` must hold 100
// characters for each entry of `records`, in the same order.
std::vector<uint8_t> table_journal_encode(const TableJournal& journal) {
    std::vector<uint8_t> out(journal_mark, journal_mark + 4);
    put_u32(out, journal.table_records);
    put_u16(out, static_cast<uint16_t>(journal.records.size()));
    put_u32(out, static_cast<uint32_t>(journal.index.size()));
    for (size_t i = 0; i < journal.records.size(); ++i) {
        put_u16(out, journal.records[i]);
        const char* text = journal.texts.data() + i * item_record_length;
        out.insert(out.end(), text, text + item_record_length);
    }
    out.insert(out.end(), journal.index.begin(), journal.index.end());
    // The sum covers all bytes before it, the mark included, and is worked out before its own four
    // are added.
    put_u32(out, check_sum(out.data(), out.size()));
    return out;
}

bool table_journal_decode(const uint8_t* bytes, size_t size, TableJournal* journal) {
    if (size < journal_head_bytes + journal_sum_bytes || std::memcmp(bytes, journal_mark, 4) != 0) return false;
    uint32_t table_records = get_u32(bytes + 4);
    size_t records = get_u16(bytes + 8);
    size_t index_bytes = get_u32(bytes + 10);
    // The index must be whole entries and no more than the index can hold.
    if (index_bytes % index_entry_bytes != 0 || index_bytes > static_cast<size_t>(index_capacity) * index_entry_bytes)
        return false;
    // With 2 records and 10 index entries of 6 bytes: 14 + 204 + 60 + 4 = 282. The size must match
    // exactly, so the reads below stay within the bytes.
    size_t expected = journal_head_bytes + records * journal_record_bytes + index_bytes + journal_sum_bytes;
    if (size != expected) return false;
    if (check_sum(bytes, size - journal_sum_bytes) != get_u32(bytes + size - journal_sum_bytes)) return false;
    journal->table_records = table_records;
    journal->records.clear();
    journal->texts.clear();
    const uint8_t* at = bytes + journal_head_bytes;
    for (size_t i = 0; i < records; ++i, at += journal_record_bytes) {
        uint16_t record = get_u16(at);
        // Records count from 0, so a table of 500 has 499 as its last. `journal` may be partly
        // filled by now; on false the caller must not use it.
        if (record >= table_records) return false;
        journal->records.push_back(record);
        journal->texts.insert(journal->texts.end(), at + 2, at + 2 + item_record_length);
    }
    // After the loop `at` stands on the first byte of the index.
    journal->index.assign(at, at + index_bytes);
    return true;
}

int table_journal_write(const TableJournal& journal) {
    std::vector<uint8_t> bytes = table_journal_encode(journal);
    DosSafeFile file;
    table_step();
    if (dos_safe_create(journal_file_name, &file) != 0) return -1;
    dos_safe_write(&file, bytes.data(), bytes.size());
    table_step();
    if (dos_safe_ready(&file) != 0) return -1;
    table_step();
    if (dos_safe_commit(&file) != 0) return -1;
    // If only this sync fails, the journal is already in place although -1 is returned;
    // table_change_commit therefore removes it after a failure.
    return table_sync_directory();
}

namespace {

// Whether items.asc is a file of exactly `records` records: the table the journal was made on.
bool table_has_records(uint32_t records) {
    FILE* file = dos_open(item_file_name, "rb");
    if (!file) return false;
    struct stat status;
    // 500 records of 102 bytes, line ends included, must make exactly 51000 bytes; the product is
    // taken in 64 bits.
    bool same = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<uint64_t>(status.st_size) == static_cast<uint64_t>(records) * item_line_length;
    std::fclose(file);
    return same;
}

}  // namespace

int table_journal_apply(const TableJournal& journal) {
    table_step();
    FILE* file = dos_open(item_file_name, "r+b");
    if (!file) return table_apply_records_failed;
    int table = fileno(file);
    struct stat status;
    // The size is checked again on the file about to be written, so that no record lands outside
    // the table it was made for.
    bool ok = fstat(table, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<uint64_t>(status.st_size) == static_cast<uint64_t>(journal.table_records) * item_line_length;
    for (size_t i = 0; ok && i < journal.records.size(); ++i) {
        table_step();
        const char* text = journal.texts.data() + i * item_record_length;
        // Only the 100 characters are written, so the line end of the record stays. A short write
        // counts as failed and stops the loop.
        ok = pwrite(table, text, item_record_length, item_record_offset(journal.records[i])) == item_record_length;
    }
    if (ok) {
        table_step();
        // The records must be on the disk before the index is replaced, or a power cut could leave
        // a new index beside old records.
        ok = fdatasync(table) == 0;
    }
    std::fclose(file);
    if (!ok) return table_apply_records_failed;

    if (journal.index.empty()) return 0;  // a change of records only
    DosSafeFile index;
    table_step();
    // From here on a failure leaves the new records in the table with the old index;
    // table_change_commit then puts the old records back, while recovery keeps the journal for
    // another try.
    if (dos_safe_create(index_file_name, &index) != 0) return table_apply_index_failed;
    dos_safe_write(&index, journal.index.data(), journal.index.size());
    table_step();
    if (dos_safe_ready(&index) != 0) return table_apply_index_failed;
    table_step();
    if (dos_safe_commit(&index) != 0) return table_apply_index_failed;
    // The new index is in place; getting its name onto the disk is as much as can be done now.
    table_sync_directory();
    return 0;
}

int table_journal_remove() {
    table_step();
    if (dos_remove(journal_file_name) != 0) return -1;
    // Without this sync a power cut could bring the journal's name back, and its texts would then
    // go over those of later changes.
    return table_sync_directory();
}

TableRecovery table_journal_recover() {
    std::vector<uint8_t> bytes;
    bool present = false;
    bool read = read_journal(bytes, present);
    if (!present) return table_recovery_none;
    // A journal that is there but cannot be read is kept, as it may belong to a change already
    // half applied.
    if (!read) return table_recovery_failed;
    TableJournal journal;
    // A journal is only ever put in place whole, and for the table as it then was: one that is not whole,
    // or was made on another table, is no change of this one.
    if (!table_journal_decode(bytes.data(), bytes.size(), &journal) || !table_has_records(journal.table_records))
        return table_journal_remove() == 0 ? table_recovery_dropped : table_recovery_failed;
    // Removal comes only after a full apply; a failed one leaves the journal to be applied again.
    if (table_journal_apply(journal) != 0) return table_recovery_failed;
    return table_journal_remove() == 0 ? table_recovery_finished : table_recovery_failed;
}

bool table_journal_finish() {
    // None, finished and dropped all let the caller go on; only a failure stops it.
    if (table_journal_recover() != table_recovery_failed) return true;
    item_report(item_message_unfinished_change);
    return false;
}

void table_journal_recover_if_idle() {
    // Does not wait: when another program holds the lock, or there is no table, the reader goes on
    // without a message. A program that changes the table runs the recovery itself in
    // table_change_begin.
    if (table_lock_now() != table_lock_held) return;
    table_journal_finish();
    table_unlock();
}
