// The one table change: lock, finish what a killed change left, read both files now, journal, write, remove.
#include "fooditems/table_change.h"

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "fooditems/food_item.h"
#include "fooditems/food_table.h"
#include "fooditems/index_entry.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/side_file.h"
#include "fooditems/table_change_side.h"
#include "fooditems/table_journal.h"
#include "fooditems/table_lock.h"
#include "fooditems/unsettled_change.h"
#include "platform/dos_files.h"

// Process-wide: it is the run's exit status, whichever change failed.
bool table_change_failed = false;

namespace {

Outcome unopened(ItemTableOpen opened) {
    if (opened == item_table_read_only) return item_failure(item_message_table_read_only);
    if (opened == item_table_not_read) return item_failure(item_message_table_not_read);
    return item_failure(item_message_cant_open_item_file);
}

// A failure whose message was shown where it happened.
Outcome shown_failure() { return outcome_failed(""); }

// The 100 characters of each of `records` in the table's bytes `from`, one after another, into `texts`.
void put_records_of(const std::vector<char>& from, const std::vector<uint16_t>& records, std::vector<char>& texts) {
    texts.clear();
    for (uint16_t record : records) {
        const char* text = from.data() + item_record_offset(record);
        texts.insert(texts.end(), text, text + item_record_length);
    }
}

// The program's table `held`, read with the stamp `held_stamp`, is the change's table as read (`read`, read
// with `read_stamp`).
bool same_image(const std::vector<char>& held, const DiskStamp& read_stamp, const DiskStamp& held_stamp,
                const std::vector<char>& read) {
    return !held.empty() && held.size() == read.size() && file_stamps_equal(read_stamp, held_stamp);
}

// The 100 characters of each of `records` from the bytes `from` over the same place in `to`, of `from`'s size.
void put_changed(const std::vector<char>& from, const std::vector<uint16_t>& records, std::vector<char>& to) {
    if (to.size() != from.size()) {
        to = from;
        return;
    }
    for (uint16_t record : records) {
        size_t offset = static_cast<size_t>(item_record_offset(record));
        std::memcpy(to.data() + offset, from.data() + offset, item_record_length);
    }
}

// A change that did not reach the disk, for the cause `message`: its puts dropped; the program's table keeps
// its view.
Outcome failed(TableChange* change, ItemMessage message) {
    table_change_failed = true;
    change->changed.clear();
    change->bytes = change->table.bytes;
    // The files may have been written and put back: the next change reads them again.
    food_table_forget(food_table);
    return item_failure(message);
}

// Reads the index into the change: the program's own when itemsptr.dat and the table are as it read them.
int read_index(TableChange* change) {
    DiskStamp stamp = file_stamp_of(index_file_name);
    if (food_table.index.loaded && !food_table.index.file_behind && file_stamps_equal(stamp, food_table.index_stamp) &&
        file_stamps_equal(change->table.stamp, food_table.table_stamp)) {
        change->index = food_table.index;
        change->index_stamp = stamp;
        return 0;
    }
    change->index.file_entries = 0;
    return index_read_file(change->index, &change->table.bytes, &change->index_stamp);
}

// The change's records as the disk has them now are as the change read them.
bool records_as_read(TableChange* change) {
    char text[item_record_length];
    for (uint16_t record : change->changed) {
        long offset = item_record_offset(record);
        if (pread(fileno(change->table.file), text, item_record_length, offset) != item_record_length ||
            std::memcmp(text, change->table.bytes.data() + offset, item_record_length) != 0)
            return false;
    }
    return true;
}

}  // namespace

Outcome table_change_open(TableChange* change, TableChangeIndex index) {
    // A change answered before its syncs gets them first: this one reads the table it left.
    table_change_settle();
    change->table = ItemTableFile{nullptr, {}, 0, DiskStamp{}};
    change->bytes.clear();
    change->changed.clear();
    change->index = ItemIndex{};
    change->index_stamp = DiskStamp{};
    change->index_before.clear();
    change->added.clear();
    change->added_extensions.clear();
    change->side_typed.clear();
    change->side_typed_rows.clear();
    change->beside_name.clear();
    change->beside_text.clear();
    change->locked = false;
    TableLock lock = table_lock();
    if (lock == table_lock_busy) return shown_failure();
    if (lock == table_lock_no_table) return item_failure(item_message_cant_open_item_file);
    change->locked = true;
    if (!table_journal_finish()) {
        table_change_end(change);
        return shown_failure();
    }
    table_step();
    ItemTableOpen opened = item_table_open_known(item_file_name, &change->table, food_table.bytes, food_table.table_stamp);
    if (opened != item_table_opened) {
        table_change_end(change);
        return unopened(opened);
    }
    // A table this program found whole as it stands was checked then; a table read again is checked now.
    if (!food_table_known_whole(food_table, change->table.stamp) && !item_table_reported_whole(change->table.bytes)) {
        table_change_end(change);
        return shown_failure();
    }
    if (index == table_change_reads_index && read_index(change) != 0) {
        table_change_end(change);
        return shown_failure();
    }
    change->bytes = change->table.bytes;
    if (index == table_change_reads_index && !change->index.file_behind)
        change->index_before = index_file_bytes(change->index);
    return outcome_done();
}

int16_t table_change_begin(TableChange* change, TableChangeIndex index) {
    const Outcome begun = table_change_open(change, index);
    item_report_outcome(begun);
    return begun.ok ? 0 : -1;
}

bool table_change_record_free(const TableChange* change, uint16_t record) {
    size_t offset = static_cast<size_t>(item_record_offset(record));
    return offset + item_record_length <= change->bytes.size() &&
           std::memcmp(change->bytes.data() + offset, item_free_key, item_key_length) == 0;
}

int32_t table_change_free_record(const TableChange* change) {
    const ItemIndex& index = change->index;
    for (int16_t position = index_first_free(index); position != -1;
         position = index_next_free(index, static_cast<int16_t>(position + 1)))
        if (table_change_record_free(change, index.records[position])) return index.records[position];
    return -1;
}

int table_change_record(const TableChange* change, uint16_t record, char* text) {
    return item_table_record(&change->bytes, record, text);
}

bool table_change_index_writable() {
    FILE* file = dos_open_data(index_file_name, "rb");
    if (!file) return true;
    struct stat status;
    bool writable = fstat(fileno(file), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    std::fclose(file);
    return writable;
}

int16_t table_change_put(TableChange* change, uint16_t record, const char* text, bool key_as_written) {
    size_t offset = static_cast<size_t>(item_record_offset(record));
    if (offset + item_record_length > change->bytes.size()) {
        item_report(item_message_record_not_written);
        return -1;
    }
    std::memcpy(change->bytes.data() + offset, text, item_record_length);
    if (std::find(change->changed.begin(), change->changed.end(), record) == change->changed.end())
        change->changed.push_back(record);
    // The entry is found by its record; it keeps its place among equal keys unless its key really changed.
    ItemIndex& index = change->index;
    int16_t position = index_position_of_record(index, record);
    if (position >= 0 && !item_text_equal(index.keys[position], text, item_key_length))
        reposition_index_entry(index, position, text);
    else if (position >= 0 && key_as_written)
        std::memcpy(index.keys[position], text, item_key_length);
    return 0;
}

int16_t table_change_put_added(TableChange* change, uint16_t record, const char* text, const char* extension,
                               bool key_as_written) {
    if (table_change_put(change, record, text, key_as_written) != 0) return -1;
    std::string columns = extension ? std::string(extension, side_extension_length) : std::string();
    auto at = std::find(change->added.begin(), change->added.end(), record);
    if (at != change->added.end()) {
        change->added_extensions[static_cast<size_t>(at - change->added.begin())] = columns;
    } else {
        change->added.push_back(record);
        change->added_extensions.push_back(columns);
    }
    return 0;
}

void table_change_put_side(TableChange* change, uint16_t record, const char* row) {
    std::string text(row, side_row_length);
    auto at = std::find(change->side_typed.begin(), change->side_typed.end(), record);
    if (at != change->side_typed.end()) {
        change->side_typed_rows[static_cast<size_t>(at - change->side_typed.begin())] = text;
        return;
    }
    change->side_typed.push_back(record);
    change->side_typed_rows.push_back(text);
}

int16_t table_change_put_file(TableChange* change, const char* name, const char* text, size_t size) {
    std::string file(name);
    if (!table_journal_beside_name_valid(file) || size > journal_beside_text_most) return -1;
    change->beside_name = file;
    change->beside_text.assign(text, text + size);
    return 0;
}

namespace {

// The change's journal: its records, their lines of the side file, the index when it changes and the file
// beside the table; failed when the table was changed on disk since the change read it, or a file it must
// write cannot be.
Outcome make_journal(TableChange* change, TableJournal& journal) {
    journal.table_records = static_cast<uint32_t>(change->table.records);
    journal.records = change->changed;
    put_records_of(change->bytes, change->changed, journal.texts);
    put_records_of(change->table.bytes, change->changed, journal.before_texts);
    for (uint16_t record : change->changed)
        journal.before.push_back(
            table_journal_sum(change->table.bytes.data() + item_record_offset(record), item_record_length));
    journal.index = index_file_bytes(change->index);
    journal.index_before = journal_no_file;
    journal.beside_name = change->beside_name;
    journal.beside_text = change->beside_text;
    // A table changed on disk since it was read (by hand: its stamp kept) is not written over.
    if (!records_as_read(change)) return failed(change, item_message_record_not_written);
    SideChange side{change->table.records, change->changed,    change->table.bytes,     change->bytes,
                    change->added,         change->added_extensions, change->side_typed, change->side_typed_rows};
    if (!side_rows_for_change(side, journal, journal.side_before_texts))
        return failed(change, item_message_record_not_written);
    // Lines of the side file that stay as they were are not written, and that file is not synced.
    if (journal.side_texts == journal.side_before_texts) {
        journal.side_before.clear();
        journal.side_texts.clear();
        journal.side_before_texts.clear();
    }
    // An index that is as the file has it is not written again.
    if (journal.index == change->index_before) journal.index.clear();
    else item_report(item_message_writing_index);
    if (!journal.index.empty() && !table_change_index_writable()) return failed(change, item_message_index_not_written);
    if (!journal.index.empty()) {
        bool same = false;
        journal.index_before = table_journal_file_sum(index_file_name, journal.index, same);
    }
    return outcome_done();
}

// Writes the journal, syncs it, applies it and is done with it; failed with the table as it was.
Outcome write_through(TableChange* change, const TableJournal& journal) {
    if (table_journal_write(journal) != 0) {
        // Nothing of the table or the index was touched; a journal half in place goes again.
        table_journal_remove();
        return failed(change, item_message_index_not_written);
    }
    if (int applied = table_journal_apply(journal)) {
        // The index was not put in place: with the records put back the change never happened.
        if (table_journal_put_back(journal) != 0) {
            table_journal_leave();
            return failed(change, item_message_unfinished_change);
        }
        // Synced: a journal back after a crash would otherwise roll forward the change reported as failed.
        if (table_journal_remove() == 0) table_sync_directory();
        return failed(change, applied == table_apply_index_failed ? item_message_index_not_written
                                                                  : item_message_record_not_written);
    }
    if (table_journal_done() != 0) {
        // The change is whole on disk; the journal left is checked by the next open, but the run says so.
        table_change_failed = true;
        item_report(item_message_journal_left);
    }
    return outcome_done();
}

// The program's table takes the change, with the stamps of both files as the change leaves them: only the
// records written differ from the bytes read, so a table it held as read gets those alone.
void take_into_program(TableChange* change, const TableJournal& journal) {
    // A stream korvale holds open on the table must not go on reading what it buffered before.
    if (food_table.file) std::fflush(food_table.file);
    const bool held = same_image(food_table.bytes, change->table.stamp, food_table.table_stamp, change->table.bytes);
    put_changed(change->bytes, change->changed, change->table.bytes);
    if (held) put_changed(change->bytes, change->changed, food_table.bytes);
    else food_table.bytes = change->bytes;
    change->changed.clear();
    change->index.file_behind = false;
    food_table.index = change->index;
    food_table.index_stamp = journal.index.empty() ? change->index_stamp : file_stamp_of(index_file_name);
    food_table.table_stamp = file_stamp(fileno(change->table.file));
}

}  // namespace

Outcome table_change_write(TableChange* change) {
    TableJournal journal;
    const Outcome made = make_journal(change, journal);
    if (!made.ok) return made;
    // Only a change of items.asc's records alone: the index, the side file and a file beside the table are
    // read by this program from the disk, and are written before the answer.
    const bool records_alone = journal.index.empty() && journal.side_before.empty() && journal.beside_name.empty();
    if (records_alone && table_change_answers_first()) {
        if (table_journal_put(journal) != 0) {
            table_journal_remove();
            return failed(change, item_message_index_not_written);
        }
        unsettled_change_hold(journal);
    } else {
        const Outcome written = write_through(change, journal);
        if (!written.ok) return written;
    }
    take_into_program(change, journal);
    return outcome_done();
}

int16_t table_change_commit(TableChange* change) {
    const Outcome written = table_change_write(change);
    item_report_outcome(written);
    return written.ok ? 0 : -1;
}

void table_change_end(TableChange* change) {
    item_table_close(&change->table);
    if (change->locked) table_unlock();
    change->locked = false;
}

