// The item index itemsptr.dat in memory: four-character keys with their record numbers, sorted by key,
// loaded by the first lookup and kept for the rest of the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "fooditems/file_stamp.h"
#include "fooditems/food_table.h"
#include "fooditems/index_entry.h"
#include "fooditems/item_index_value.h"


// The index of the program's food table (food_table.index), under the names the screens use.
inline constexpr char (&index_keys)[index_capacity][4] = food_table.index.keys;
inline constexpr uint16_t (&index_records)[index_capacity] = food_table.index.records;
inline constexpr int16_t& index_count = food_table.index.count;
inline constexpr bool& index_loaded = food_table.index.loaded;
inline constexpr bool& index_in_order = food_table.index.in_order;
inline constexpr bool& index_file_behind = food_table.index.file_behind;
inline constexpr int32_t& index_file_entries = food_table.index.file_entries;

// Compares the first `length` characters of two keys as unsigned bytes, letters a-z taken as A-Z:
// below 0, 0 or above 0.
int index_key_compare(const char* key, const char* text, int length);
// Whether the two texts agree on their first `length` characters, letters a-z taken as A-Z.
bool item_text_equal(const char* a, const char* b, int length);
// Whether two whole names (NUL-ended) are the same, letters a-z taken as A-Z.
bool item_names_equal(const char* a, const char* b);

// Reads itemsptr.dat into the index of `food` for its lookups: first a change that a killed program left
// is finished, then items.asc is read and checked; a table that is not whole records is reported with its
// line and nothing of it is indexed. Every whole entry of the index file is taken, at most 5000, and an
// index out of step with the table is made again from it. 0, or -1 (reported) when nothing was loaded.
int load_index(FoodTable& food);
// The same for the program's table.
int load_index();
// Reads itemsptr.dat into `index`, every whole entry, at most 5000; with `table` (whole records) the index
// is checked against it and, out of step, made again from the table with item_message_index_rebuilt.
// 0, or -1 after "Can't open item index...". The file's stamp as read goes to `stamp` when given.
int index_read_file(ItemIndex& index, const std::vector<char>* table, DiskStamp* stamp = nullptr);

// The functions over an index below each have a form without it, over the program's index
// (index_lookup alone loads it first when it is not loaded).

// The position from which a scan for `name` starts: just before the first key not below its first
// four characters; -1 when there is none, or when the index cannot be loaded.
int16_t index_lookup(const ItemIndex& index, const char* name);
// The same over the index of `food`, loaded first when it is not loaded.
int16_t index_lookup(FoodTable& food, const char* name);
int16_t index_lookup(const char* name);
// Moves the entry at `position`, now carrying `key` (4 characters), to its sorted place.
void reposition_index_entry(ItemIndex& index, int16_t position, const char* key);
void reposition_index_entry(int16_t position, const char* key);
// The first position whose key is "~~~~" (a free record), or -1.
int16_t index_first_free(const ItemIndex& index);
int16_t index_first_free();
// The position of the entry that names `record`, or -1 when no entry does.
int16_t index_position_of_record(const ItemIndex& index, uint16_t record);
int16_t index_position_of_record(uint16_t record);
// The first position whose key is not below the first four characters of `text` (compared as the lookup
// compares); count + 1 when every key is below it.
int16_t index_first_not_below(const ItemIndex& index, const char* text);
int16_t index_first_not_below(const char* text);
// The first position from `position` on whose key is "~~~~", or -1.
int16_t index_next_free(const ItemIndex& index, int16_t position);
int16_t index_next_free(int16_t position);
// The index as itemsptr.dat holds it, padded with six 0 bytes an entry to the length the file had.
std::vector<uint8_t> index_file_bytes(const ItemIndex& index);

// Reads a record's 100 characters into `text` as read_item_record does; 0 or -1.
typedef int (*ItemRecordReader)(const void* source, uint16_t record, char* text);

// The record search from `position` on: the first record, in index order, whose first `length`
// characters equal `text` (letters a-z taken as A-Z), looking no further than the run of keys equal to
// the first four characters of `text`. Its position, with the record in `record_text` (101 bytes), or -1.
int16_t index_search(FILE* file, const char* text, int length, int16_t position, char* record_text);
// The same search over `index` and the records that `read` gives from `source`.
int16_t index_search_with(const ItemIndex& index, ItemRecordReader read, const void* source, const char* text,
                          int length, int16_t position, char* record_text);
int16_t index_search_with(ItemRecordReader read, const void* source, const char* text, int length, int16_t position,
                          char* record_text);
