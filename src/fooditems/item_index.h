// The item index itemsptr.dat in memory: four-character keys with their record numbers, sorted by key,
// loaded by the first lookup and kept for the rest of the run.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fooditems/index_entry.h"

struct DosSafeFile;

constexpr int index_capacity = 5000;  // entries held in memory: every entry of the file, up to this many
constexpr const char* index_file_name = "itemsptr.dat";

// The index: both arrays are zero at program start.
extern char index_keys[index_capacity][4];
extern uint16_t index_records[index_capacity];
// The highest valid position (entries loaded - 1); 0 until the index is loaded, and while it is 0 the
// next lookup loads the index again.
extern int16_t index_count;
// Whether any load found itemsptr.dat.
extern bool index_loaded;
// Whether the keys stand in order, so that a lookup may halve its way to a key instead of reading them
// all; an index out of order is still searched, one key after another, with the same results.
extern bool index_in_order;
// Whether the index in memory holds changes that the last write_index could not put into itemsptr.dat.
extern bool index_file_behind;

// Compares the first `length` characters of two keys as unsigned bytes, letters a-z taken as A-Z:
// below 0, 0 or above 0.
int index_key_compare(const char* key, const char* text, int length);
// Whether the two texts agree on their first `length` characters, letters a-z taken as A-Z.
bool item_text_equal(const char* a, const char* b, int length);
// Whether two whole names (NUL-ended) are the same, letters a-z taken as A-Z.
bool item_names_equal(const char* a, const char* b);

// Reads itemsptr.dat into memory: every whole entry it holds, at most 5000; 0, or -1 when it cannot be
// opened.
int load_index();
// The position from which a scan for `name` starts: just before the first key not below its first
// four characters; -1 when there is none, or when the index cannot be loaded.
int16_t index_lookup(const char* name);
// Moves the entry at `position`, now carrying `key` (4 characters), to its sorted place.
void reposition_index_entry(int16_t position, const char* key);
// Writes the entries in memory to itemsptr.dat, as many as were loaded, whole or not at all, holding the
// table's lock; 0, or -1 when nothing was written.
int write_index();
// The two halves of write_index for a change of the table and its index together: the new itemsptr.dat
// made ready beside the old one (0, or -1 after reporting), then put in place (0, or -1: the old one kept).
int index_write_ready(DosSafeFile* file);
int index_write_commit(DosSafeFile* file);
// The first position whose key is "~~~~" (a free record), or -1.
int16_t index_first_free();
// The position of the entry that names `record`, or -1 when no entry does.
int16_t index_position_of_record(uint16_t record);
// The first position whose key is not below the first four characters of `text` (compared as the lookup
// compares); index_count + 1 when every key is below it.
int16_t index_first_not_below(const char* text);
// The first position from `position` on whose key is "~~~~", or -1.
int16_t index_next_free(int16_t position);

// Reads a record's 100 characters into `text` as read_item_record does; 0 or -1.
typedef int (*ItemRecordReader)(const void* source, uint16_t record, char* text);

// The record search from `position` on: the first record, in index order, whose first `length`
// characters equal `text` (letters a-z taken as A-Z), looking no further than the run of keys equal to
// the first four characters of `text`. Its position, with the record in `record_text` (101 bytes), or -1.
int16_t index_search(FILE* file, const char* text, int length, int16_t position, char* record_text);
// The same search over records that `read` gives from `source`.
int16_t index_search_with(ItemRecordReader read, const void* source, const char* text, int length, int16_t position,
                          char* record_text);
