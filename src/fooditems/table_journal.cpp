// The food table's journal: written whole before a change, applied, then removed (or, between the changes
// of a session, marked done and kept for the next one); finished at the next open.
#include "fooditems/table_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/index_entry.h"
#include "fooditems/item_messages.h"
#include "fooditems/kept_journal.h"
#include "fooditems/side_file.h"
#include "fooditems/table_lock.h"
#include "platform/dos_files.h"

TableTestHooks table_test_hooks;

void table_step() {
    ++table_test_hooks.steps_taken;
    if (table_test_hooks.step_to_kill != 0 && table_test_hooks.steps_taken == table_test_hooks.step_to_kill) raise(SIGKILL);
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

// A journal of this program keeps each record's and side line's text before the change beside its check
// sum, so that one cut in the middle of its write by a power cut is told from another table's; it names a
// file beside the table (its name's and text's lengths end the head). The forms before, without the texts
// before and without the file beside, are still read.
constexpr uint8_t journal_mark[4] = {'K', 'V', 'J', '4'};
constexpr uint8_t journal_mark_sums[4] = {'K', 'V', 'J', '3'};
constexpr uint8_t journal_mark_before[4] = {'K', 'V', 'J', '2'};
// mark, table records, records changed, side lines, index check sum before, index bytes; then the beside
// file's name and text lengths
constexpr size_t journal_head_before_bytes = 4 + 4 + 2 + 2 + 4 + 4;
constexpr size_t journal_head_bytes = journal_head_before_bytes + 2 + 4;
// A record: its number, its check sum before, its text before (this form) and its new text.
constexpr size_t journal_record_sum_bytes = 2 + 4 + item_record_length;
constexpr size_t journal_record_bytes = journal_record_sum_bytes + item_record_length;
constexpr size_t journal_side_sum_bytes = 4 + side_row_length;
constexpr size_t journal_side_bytes = journal_side_sum_bytes + side_row_length;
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

// The `i`th text of `length` bytes of `texts`.
void put_text(std::vector<uint8_t>& out, const std::vector<char>& texts, size_t i, size_t length) {
    const char* text = texts.data() + i * length;
    out.insert(out.end(), text, text + length);
}

uint16_t get_u16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

uint32_t get_u32(const uint8_t* at) {
    // Each byte is widened before its shift, as a top byte of 0x80 or more would not fit a signed
    // int when shifted by 24.
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

enum JournalRead {
    journal_absent,
    journal_read,
    journal_unreadable,   // a file that could not be read
    journal_too_large,    // larger than any change needs: refused by its size, never read
    journal_not_a_file,   // a directory, FIFO, device or symbolic link in its place: never followed
};

// The journal's bytes as they are on disk, looked at by its name alone (a link is not followed).
JournalRead read_journal(std::vector<uint8_t>& bytes) {
    bytes.clear();
    table_step();
    struct stat status;
    if (lstat(journal_file_name, &status) != 0) return errno == ENOENT ? journal_absent : journal_unreadable;
    if (!S_ISREG(status.st_mode)) return journal_not_a_file;
    if (static_cast<uint64_t>(status.st_size) > table_journal_largest()) return journal_too_large;
    int file = open(journal_file_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return errno == ELOOP ? journal_not_a_file : journal_unreadable;
    JournalRead result = journal_unreadable;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uint64_t>(status.st_size) <= table_journal_largest()) {
        bytes.resize(static_cast<size_t>(status.st_size));
        if (pread(file, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) result = journal_read;
    }
    close(file);
    return result;
}

// Fails the journal's write at `step` once when the test hook says so.
bool journal_fault(int32_t step) {
    if (table_test_hooks.journal_fault != step) return false;
    table_test_hooks.journal_fault = 0;
    errno = EIO;
    return true;
}

}  // namespace


uint64_t table_journal_largest() {
    return journal_head_bytes + static_cast<uint64_t>(index_capacity) * (journal_record_bytes + journal_side_bytes) +
           static_cast<uint64_t>(index_capacity) * index_entry_bytes + journal_beside_name_most +
           journal_beside_text_most + journal_sum_bytes;
}

bool table_journal_beside_name_valid(const std::string& name) {
    if (name.empty() || name.size() > journal_beside_name_most || name[0] == '.') return false;
    for (char c : name) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

uint32_t table_journal_sum(const void* bytes, size_t size) {
    uint32_t sum = check_sum(static_cast<const uint8_t*>(bytes), size);
    return sum == journal_no_file ? 1u : sum;
}

std::vector<uint8_t> table_journal_encode(const TableJournal& journal) {
    // Without every text before (a journal made by hand) the form of check sums alone is written.
    const bool texts_before = journal.before_texts.size() == journal.records.size() * item_record_length &&
                              journal.side_before_texts.size() == journal.side_before.size() * side_row_length;
    std::vector<uint8_t> out(journal_mark, journal_mark + 4);
    if (!texts_before) std::memcpy(out.data(), journal_mark_sums, 4);
    put_u32(out, journal.table_records);
    put_u16(out, static_cast<uint16_t>(journal.records.size()));
    put_u16(out, static_cast<uint16_t>(journal.side_before.size()));
    put_u32(out, journal.index_before);
    put_u32(out, static_cast<uint32_t>(journal.index.size()));
    put_u16(out, static_cast<uint16_t>(journal.beside_name.size()));
    put_u32(out, static_cast<uint32_t>(journal.beside_text.size()));
    for (size_t i = 0; i < journal.records.size(); ++i) {
        put_u16(out, journal.records[i]);
        put_u32(out, journal.before[i]);
        if (texts_before) put_text(out, journal.before_texts, i, item_record_length);
        put_text(out, journal.texts, i, item_record_length);
    }
    for (size_t i = 0; i < journal.side_before.size(); ++i) {
        put_u32(out, journal.side_before[i]);
        if (texts_before) put_text(out, journal.side_before_texts, i, side_row_length);
        put_text(out, journal.side_texts, i, side_row_length);
    }
    out.insert(out.end(), journal.index.begin(), journal.index.end());
    out.insert(out.end(), journal.beside_name.begin(), journal.beside_name.end());
    out.insert(out.end(), journal.beside_text.begin(), journal.beside_text.end());
    put_u32(out, check_sum(out.data(), out.size()));
    return out;
}

bool table_journal_decode(const uint8_t* bytes, size_t size, TableJournal* journal) {
    if (size < journal_head_before_bytes + journal_sum_bytes) return false;
    const bool texts_before = std::memcmp(bytes, journal_mark, 4) == 0;
    const bool beside = texts_before || std::memcmp(bytes, journal_mark_sums, 4) == 0;
    if (!beside && std::memcmp(bytes, journal_mark_before, 4) != 0) return false;
    size_t head = beside ? journal_head_bytes : journal_head_before_bytes;
    if (size < head + journal_sum_bytes) return false;
    uint32_t table_records = get_u32(bytes + 4);
    size_t records = get_u16(bytes + 8);
    size_t side_lines = get_u16(bytes + 10);
    uint32_t index_before = get_u32(bytes + 12);
    size_t index_bytes = get_u32(bytes + 16);
    size_t name_bytes = beside ? get_u16(bytes + 20) : 0;
    size_t text_bytes = beside ? get_u32(bytes + 22) : 0;
    if (index_bytes % index_entry_bytes != 0 || index_bytes > static_cast<size_t>(index_capacity) * index_entry_bytes)
        return false;
    if (name_bytes > journal_beside_name_most || text_bytes > journal_beside_text_most) return false;
    if (side_lines != 0 && side_lines != records) return false;
    const size_t record_bytes = texts_before ? journal_record_bytes : journal_record_sum_bytes;
    const size_t side_bytes = texts_before ? journal_side_bytes : journal_side_sum_bytes;
    size_t expected = head + records * record_bytes + side_lines * side_bytes + index_bytes + name_bytes +
                      text_bytes + journal_sum_bytes;
    if (size != expected) return false;
    if (check_sum(bytes, size - journal_sum_bytes) != get_u32(bytes + size - journal_sum_bytes)) return false;
    *journal = TableJournal{};
    journal->table_records = table_records;
    journal->index_before = index_before;
    const uint8_t* at = bytes + head;
    for (size_t i = 0; i < records; ++i, at += record_bytes) {
        uint16_t record = get_u16(at);
        if (record >= table_records) return false;
        journal->records.push_back(record);
        journal->before.push_back(get_u32(at + 2));
        const uint8_t* text = at + 6;
        if (texts_before) {
            journal->before_texts.insert(journal->before_texts.end(), text, text + item_record_length);
            text += item_record_length;
        }
        journal->texts.insert(journal->texts.end(), text, text + item_record_length);
    }
    for (size_t i = 0; i < side_lines; ++i, at += side_bytes) {
        journal->side_before.push_back(get_u32(at));
        const uint8_t* text = at + 4;
        if (texts_before) {
            journal->side_before_texts.insert(journal->side_before_texts.end(), text, text + side_row_length);
            text += side_row_length;
        }
        journal->side_texts.insert(journal->side_texts.end(), text, text + side_row_length);
    }
    journal->index.assign(at, at + index_bytes);
    at += index_bytes;
    journal->beside_name.assign(at, at + name_bytes);
    journal->beside_text.assign(at + name_bytes, at + name_bytes + text_bytes);
    // A name that is not one of the working directory's own is never written to.
    return name_bytes == 0 ? text_bytes == 0 : table_journal_beside_name_valid(journal->beside_name);
}

int table_journal_put(const TableJournal& journal) {
    std::vector<uint8_t> bytes = table_journal_encode(journal);
    table_step();
    int file = kept_journal_take(journal_file_name);
    if (file < 0) {
        file = journal_fault(1) ? -1
                                : open(journal_file_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file < 0 || !kept_journal_keep(file, journal_file_name, table_lock_nested())) return -1;
    }
    bool ok = !journal_fault(2) && pwrite(file, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    return ok && kept_journal_resize(bytes.size()) == 0 ? 0 : -1;
}

int table_journal_sync() {
    table_step();
    bool ok = !journal_fault(3) && kept_journal_sync() == 0;
    // Between the changes of a session the file is kept, for the next change to write over.
    if (!kept_journal_in_session()) ok = kept_journal_forget() == 0 && ok;
    return ok ? 0 : -1;
}

int table_journal_write(const TableJournal& journal) {
    return table_journal_put(journal) == 0 && table_journal_sync() == 0 ? 0 : -1;
}

namespace {

// Writes `texts` (`length` bytes each, for `records`) over the open file `file` of lines of `line_length`
// bytes, in runs of neighbouring lines, one write a run, each line's end left as it is on disk.
bool write_line_runs(int file, const std::vector<uint16_t>& records, const std::vector<char>& texts, size_t length,
                     size_t line_length) {
    std::vector<size_t> order(records.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return records[a] < records[b]; });
    std::vector<char> run;
    for (size_t i = 0; i < order.size();) {
        uint16_t first = records[order[i]];
        size_t j = i;
        run.clear();
        while (j < order.size() && records[order[j]] == first + (j - i)) {
            const char* text = texts.data() + order[j] * length;
            if (j > i) run.insert(run.end(), {'\r', '\n'});
            run.insert(run.end(), text, text + length);
            ++j;
        }
        table_step();
        off_t offset = static_cast<off_t>(first) * static_cast<off_t>(line_length);
        if (pwrite(file, run.data(), run.size(), offset) != static_cast<ssize_t>(run.size())) return false;
        i = j;
    }
    return true;
}

// Writes lines of `name`, a file of exactly `records` lines of `line_length` bytes, and syncs it.
bool write_lines(const char* name, uint32_t records, const std::vector<uint16_t>& changed,
                 const std::vector<char>& texts, size_t length, size_t line_length) {
    table_step();
    FILE* file = dos_open_data(name, "r+b");
    if (!file) return false;
    int descriptor = fileno(file);
    struct stat status;
    bool ok = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<uint64_t>(status.st_size) == static_cast<uint64_t>(records) * line_length;
    ok = ok && write_line_runs(descriptor, changed, texts, length, line_length);
    if (ok && !changed.empty()) {
        table_step();
        ok = fdatasync(descriptor) == 0;
    }
    std::fclose(file);
    return ok;
}

// Replaces the file beside the table with the journal's text, whole, on the disk.
bool write_beside(const TableJournal& journal) {
    DosSafeFile file;
    table_step();
    if (dos_safe_create(journal.beside_name.c_str(), &file) != 0) return false;
    dos_safe_write(&file, journal.beside_text.data(), journal.beside_text.size());
    table_step();
    if (dos_safe_ready(&file) != 0) return false;
    table_step();
    if (dos_safe_commit(&file) != 0) return false;
    return table_sync_directory() == 0;
}

}  // namespace

int table_journal_apply(const TableJournal& journal) {
    if (!write_lines(item_file_name, journal.table_records, journal.records, journal.texts, item_record_length,
                     item_line_length))
        return table_apply_records_failed;
    if (!journal.side_before.empty() && !write_lines(side_file_name, journal.table_records, journal.records,
                                                     journal.side_texts, side_row_length, side_line_length))
        return table_apply_records_failed;
    if (!journal.beside_name.empty() && !write_beside(journal)) return table_apply_records_failed;

    if (journal.index.empty()) return 0;  // a change of records only
    DosSafeFile index;
    table_step();
    if (dos_safe_create(index_file_name, &index) != 0) return table_apply_index_failed;
    dos_safe_write(&index, journal.index.data(), journal.index.size());
    table_step();
    if (dos_safe_ready(&index) != 0) return table_apply_index_failed;
    table_step();
    // Its name need not reach the disk now: an index lost by a crash is the old one, made again from the
    // table by the next open, or put in place again by the journal.
    if (dos_safe_commit(&index) != 0) return table_apply_index_failed;
    return 0;
}

int table_journal_put_back(const TableJournal& journal) {
    TableJournal before;
    before.table_records = journal.table_records;
    before.records = journal.records;
    before.texts = journal.before_texts;
    before.side_before = journal.side_before;
    before.side_texts = journal.side_before_texts;
    return table_journal_apply(before) == 0 ? 0 : -1;
}

int table_journal_remove() {
    table_step();
    kept_journal_forget();
    return dos_remove(journal_file_name) == 0 ? 0 : -1;
}

void table_journal_leave() { kept_journal_forget(); }

int table_journal_done() {
    if (!kept_journal_is(journal_file_name)) return table_journal_remove();
    table_step();
    return kept_journal_retire();
}

namespace {

enum JournalFit { journal_fits_before, journal_fits_after, journal_fits_neither };

}  // namespace

uint32_t table_journal_file_sum(const char* name, const std::vector<uint8_t>& expected, bool& after) {
    after = false;
    FILE* file = dos_open_data(name, "rb");
    if (!file) return journal_no_file;
    std::vector<uint8_t> bytes(static_cast<size_t>(index_capacity) * index_entry_bytes + 1);
    size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(got);
    after = bytes == expected;
    return table_journal_sum(bytes.data(), bytes.size());
}

namespace {

// Whether `text` is the line `before` (its check sum `sum`, its text when the journal keeps it) or, byte by
// byte, the line before and the new one `after`: a write cut by a power cut, some of its blocks on the disk.
bool line_before(const char* text, uint32_t sum, const char* before, const char* after, size_t length) {
    if (table_journal_sum(text, length) == sum) return true;
    if (!before) return false;
    for (size_t i = 0; i < length; ++i)
        if (text[i] != before[i] && text[i] != after[i]) return false;
    return true;
}

// Where the lines of `name` (of `line_length` bytes, `length` of them journaled) stand against the
// journal: each in its before-state (or part before, part after) or its after-state.
JournalFit lines_fit(const char* name, const TableJournal& journal, const std::vector<uint32_t>& before,
                     const std::vector<char>& before_texts, const std::vector<char>& texts, size_t length,
                     size_t line_length) {
    FILE* file = dos_open_data(name, "rb");
    if (!file) return journal_fits_neither;
    struct stat status;
    bool ok = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<uint64_t>(status.st_size) == static_cast<uint64_t>(journal.table_records) * line_length;
    const bool texts_before = before_texts.size() == before.size() * length;
    bool all_after = true;
    std::vector<char> text(length);
    for (size_t i = 0; ok && i < journal.records.size(); ++i) {
        off_t offset = static_cast<off_t>(journal.records[i]) * static_cast<off_t>(line_length);
        ok = pread(fileno(file), text.data(), length, offset) == static_cast<ssize_t>(length);
        const char* after_text = texts.data() + i * length;
        bool after = ok && std::memcmp(text.data(), after_text, length) == 0;
        ok = ok && (after || line_before(text.data(), before[i], texts_before ? before_texts.data() + i * length : nullptr,
                                         after_text, length));
        all_after = all_after && after;
    }
    std::fclose(file);
    return ok ? (all_after ? journal_fits_after : journal_fits_before) : journal_fits_neither;
}

// Where the table's records, and their lines of the side file, stand against the journal.
JournalFit records_fit(const TableJournal& journal) {
    JournalFit records = lines_fit(item_file_name, journal, journal.before, journal.before_texts, journal.texts,
                                   item_record_length, item_line_length);
    if (records == journal_fits_neither || journal.side_before.empty()) return records;
    JournalFit side = lines_fit(side_file_name, journal, journal.side_before, journal.side_before_texts,
                                journal.side_texts, side_row_length, side_line_length);
    if (side == journal_fits_neither) return side;
    return records == journal_fits_after && side == journal_fits_after ? journal_fits_after : journal_fits_before;
}

// Whether the table and its index are in the state the journal expects before it, or in its after-state
// (the index written or not yet), or neither: a journal made for another table.
JournalFit journal_fit(const TableJournal& journal) {
    JournalFit records = records_fit(journal);
    if (records == journal_fits_neither || journal.index.empty()) return records;
    bool index_after = false;
    bool index_before = table_journal_file_sum(index_file_name, journal.index, index_after) == journal.index_before;
    if (index_after) return records == journal_fits_after ? journal_fits_after : journal_fits_neither;
    return index_before ? journal_fits_before : journal_fits_neither;
}

// Whether the file beside the table holds the journal's text (true when the journal names none).
bool beside_after(const TableJournal& journal) {
    if (journal.beside_name.empty()) return true;
    FILE* file = dos_open_data(journal.beside_name.c_str(), "rb");
    if (!file) return false;
    std::vector<char> bytes(journal_beside_text_most + 1);
    size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(got);
    return bytes == journal.beside_text;
}

TableRecovery set_aside() {
    table_step();
    return std::rename(journal_file_name, journal_foreign_name) == 0 ? table_recovery_foreign : table_recovery_failed;
}

}  // namespace

TableRecovery table_journal_recover() {
    // The file this program keeps between its changes is its own: idle, or the journal of a change whose
    // syncs are still to come (settled before the next change); nothing was left to finish.
    if (kept_journal_is(journal_file_name)) return table_recovery_none;
    std::vector<uint8_t> bytes;
    JournalRead read = read_journal(bytes);
    if (read == journal_absent) return table_recovery_none;
    if (read == journal_not_a_file) return table_recovery_not_a_file;
    if (read == journal_too_large) return set_aside();
    if (read != journal_read) return table_recovery_failed;
    TableJournal journal;
    // A journal is synced whole before the table is touched: one that is not whole was cut off before
    // the change began.
    if (!table_journal_decode(bytes.data(), bytes.size(), &journal))
        return table_journal_remove() == 0 ? table_recovery_dropped : table_recovery_failed;
    JournalFit fit = journal_fit(journal);
    if (fit == journal_fits_neither) return set_aside();
    // The records and index in their after-state with the file beside them not yet replaced: it goes on.
    if (fit == journal_fits_after && !beside_after(journal)) fit = journal_fits_before;
    if (fit == journal_fits_before && table_journal_apply(journal) != 0) return table_recovery_failed;
    return table_journal_remove() == 0 ? table_recovery_finished : table_recovery_failed;
}

bool table_journal_finish() {
    switch (table_journal_recover()) {
    case table_recovery_failed:
        item_report(item_message_unfinished_change);
        return false;
    case table_recovery_not_a_file:
        item_report(item_message_journal_not_a_file);
        return false;
    case table_recovery_foreign:
        // Nothing of it was written: the table is as it was, and the change asked for goes on.
        item_report_lasting(item_message_foreign_journal);
        return true;
    default:
        return true;
    }
}

void table_journal_recover_if_idle() {
    // Does not wait: when another program holds the lock, or there is no table, the reader goes on
    // without a message. A program that changes the table runs the recovery itself in
    // table_change_begin.
    if (table_lock_now() != table_lock_held) return;
    table_journal_finish();
    table_unlock();
}
