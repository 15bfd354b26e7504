// One change of the food table, the only way items.asc and itemsptr.dat are written: under the table's
// lock, from both files as they are on disk now, through a journal, so that no kill and no failed write
// ever leaves the two apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fooditems/item_index.h"
#include "fooditems/item_table.h"
#include "fooditems/table_change_failed.h"
#include "platform/outcome.h"

// A change is a value of its own: its copy of the table's bytes and of the index take the puts, and only
// the commit hands them to the program's table (food_table); a change ended without commit leaves the
// program's view as it was.
struct TableChange {
    ItemTableFile table;            // items.asc open, its bytes as read at the start of the change
    std::vector<char> bytes;        // the table as the change leaves it
    std::vector<uint16_t> changed;  // the records put, each once
    ItemIndex index;                // the index as the change leaves it
    DiskStamp index_stamp;          // itemsptr.dat when the index was read
    std::vector<uint8_t> index_before;  // itemsptr.dat as read, when `index` is as it holds it
    std::vector<uint16_t> added;        // the records put as added foods (additems)
    std::vector<std::string> added_extensions;  // their side file columns 21-140, or empty
    std::vector<uint16_t> side_typed;           // records whose side file row was typed (the item editor)
    std::vector<std::string> side_typed_rows;   // those rows, 141 characters each
    std::string beside_name;                    // a file replaced whole with the change, or empty
    std::vector<char> beside_text;              // its new bytes
    bool locked;
};

// What the change needs of itemsptr.dat.
enum TableChangeIndex {
    table_change_reads_index,   // the index is read (and checked against the table) into memory
    table_change_makes_index,   // the caller makes the index itself (the rebuild): it is not read
};

// Takes the table's lock (the wait can be given up), finishes a change a killed program left, reads
// items.asc whole and checks it is whole 102-byte records ending CR LF, and reads itemsptr.dat into the
// change's index, made again from the table (with its message) when it is out of step. A file whose
// stamp (size, modification time, inode) is as the program last read it is not read again: the program's
// copy is taken. Failed with the cause (empty when its message was shown while waiting or finishing an
// earlier change), nothing held and nothing changed.
Outcome table_change_open(TableChange* change, TableChangeIndex index = table_change_reads_index);
// The same, the cause reported: 0, or -1 after the message.
int16_t table_change_begin(TableChange* change, TableChangeIndex index = table_change_reads_index);
// Whether `record` of the table, as the change has it, is free ("~~~~" in its first four columns).
bool table_change_record_free(const TableChange* change, uint16_t record);
// The first record, in index order from the first free entry, that is free by what it holds; -1 when none.
int32_t table_change_free_record(const TableChange* change);
// The 100 characters of `record` as the change has it into `text` (101 bytes, a NUL over column 99): 0,
// or -1 when the table has no such record.
int table_change_record(const TableChange* change, uint16_t record, char* text);
// Puts the 100 characters `text` over `record` and moves its index entry (in the change's index) to the sorted place of its new
// first four characters when they changed; when only the case of their letters changed, the entry takes
// them as written unless `key_as_written` is false. 0, or -1 (reported) when the table has no such record.
int16_t table_change_put(TableChange* change, uint16_t record, const char* text, bool key_as_written = true);
// table_change_put for a food added (additems): its line of the side file is made from `extension`
// (columns 21-140 of the side file, 120 characters) or, for nullptr, blank and unknown; `key_as_written`
// as for table_change_put.
int16_t table_change_put_added(TableChange* change, uint16_t record, const char* text, const char* extension,
                               bool key_as_written = true);
// The side file's row of `record` (141 characters, its key taken from the record as the change leaves it)
// written as typed in place of the row the change would make; nothing when there is no side file in step.
void table_change_put_side(TableChange* change, uint16_t record, const char* row);
// Replaces the file `name` of the working directory (table_journal_beside_name_valid) with `size` bytes of
// `text` in the same change, so that no kill leaves the table's records and that file apart. 0, or -1 for a
// name or a text the journal does not take.
int16_t table_change_put_file(TableChange* change, const char* name, const char* text, size_t size);
// Whether itemsptr.dat can be replaced: there is none, or it has write permission bits.
bool table_change_index_writable();
// Writes the records put and the change's index, and hands both to the program's table: done when both are
// on disk; failed with the cause, the table and its index then as they were (or, if even that failed, left for
// the next open to finish), the program's table untouched.
Outcome table_change_write(TableChange* change);
// The same, the cause reported: 0, or -1 after the message.
int16_t table_change_commit(TableChange* change);
// Closes the table and lets the lock go.
void table_change_end(TableChange* change);
