// items.asc read whole for a change: the check that it is whole records ending CR LF, the records read
// from memory, and the changed records written back in one piece.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "fooditems/file_stamp.h"

// What the check of a table found.
enum ItemTableCheck {
    item_table_whole,          // whole 102-byte records, each ending CR LF (an empty table too)
    item_table_cut_short,      // bytes after the last whole record
    item_table_bad_line_end,   // a record not ending CR LF
    item_table_control_byte,   // a control byte among columns 0-98 of a record (column 99 may hold a NUL)
};

struct ItemTableFault {
    ItemTableCheck check;
    int32_t record;  // the record at fault (the cut one for item_table_cut_short)
};

// Checks that `bytes` are whole records of 100 characters each followed by CR LF, with no control byte
// in columns 0-98; the first fault.
ItemTableFault item_table_check(const char* bytes, size_t size);
// The message, of one line of at most 79 characters for a name of up to 12, that a writer shows when it
// refuses a table that is not whole (no line ends of its own), e.g.
// "items.asc: line 3 does not end in CR LF; nothing changed."
void item_table_fault_text(const ItemTableFault& fault, const char* name, char* text, size_t size);

// Reports the first fault of a table that is not whole records (its line, as item_table_fault_text says
// it); whether the table is whole.
bool item_table_reported_whole(const std::vector<char>& bytes);

// items.asc open for a change, its bytes in memory.
struct ItemTableFile {
    FILE* file;                 // open for reading and writing, nullptr while closed
    std::vector<char> bytes;    // the whole file as it was read
    int32_t records;            // whole records in `bytes`
    DiskStamp stamp;            // the file when `bytes` were read
};

// The largest items.asc read: as many records as a record number can name. A larger file is refused by
// its size, never read.
constexpr uint64_t item_table_largest = 65536ull * 102;

enum ItemTableOpen {
    item_table_opened,
    item_table_not_found,   // no such file, or it cannot be opened for writing
    item_table_read_only,   // the file has no write permission bits
    item_table_not_read,    // reading it failed
};

// Opens `name` for reading and writing and reads it whole; for item_table_opened the caller checks it with
// item_table_check before writing and closes it with item_table_close.
ItemTableOpen item_table_open(const char* name, ItemTableFile* table);
// The same, taking `known` as the file's bytes instead of reading it when the file's stamp is `known_stamp`.
ItemTableOpen item_table_open_known(const char* name, ItemTableFile* table, const std::vector<char>& known,
                                    const DiskStamp& known_stamp);
// Reads `name` whole for reading only: item_table_opened, item_table_not_found (no such file), or
// item_table_not_read (it cannot be read, or is no file: a directory, a device).
ItemTableOpen item_table_read(const char* name, std::vector<char>& bytes, DiskStamp* stamp = nullptr);
void item_table_close(ItemTableFile* table);
// The 100 characters of `record` from the table's bytes `bytes` (a std::vector<char>) into `text` with a
// NUL over column 99 (so `text` needs 101 bytes), as read_item_record reads them from the file; 0, or -1
// (and `text` empty) when it is not whole. Made to be given to index_search_with.
int item_table_record(const void* bytes, uint16_t record, char* text);
