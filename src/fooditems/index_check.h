// The item index held against the table it indexes: whether it is in step, and the index made again from
// the table, in the order reindex gives.
#pragma once

#include <cstddef>
#include <cstdint>

// Whether the first `entries` of `keys` and `records` index the table `bytes` (whole records): one entry
// for every record, each record named once, each key its record's first four characters (letters a-z
// taken as A-Z), the keys in order.
bool index_in_step(const char (*keys)[4], const uint16_t* records, int32_t entries, const char* bytes, size_t size);

// The index of the table `bytes` (whole records, at most `capacity`) into `keys` and `records`: the foods'
// keys sorted, the free records that stood among them after them, then the trailing free records in file
// order; entries of equal keys in file order. The number of entries.
int32_t index_from_table(const char* bytes, size_t size, char (*keys)[4], uint16_t* records, int32_t capacity);

// The count of leading entries that the sort takes in: one more than the last position, counting from the
// end, whose key is not "~~~~"; position 0 is never looked at, so a table of one food and free records
// sorts nothing.
int32_t index_sorted_count(const char (*keys)[4], int32_t entries);
// Sorts entries 0 to count - 1 by key (letters a-z taken as A-Z), entries of equal keys kept in their order.
void index_sort(char (*keys)[4], uint16_t* records, int32_t count);
