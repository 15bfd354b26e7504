// Holding an index against its table, and making the index again from the table.
#include "fooditems/index_check.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/index_entry.h"

namespace {

// Checks an index, held as parallel arrays of keys and record numbers, against the table's bytes,
// and builds a new one from those bytes. index_from_table lists the records in file order, asks
// index_sorted_count how many leading entries to sort, and leaves the rest to index_sort. The
// check and the sort both order keys by folded, unsigned bytes, so what one sorts the other
// accepts.
int key_compare(const char* a, const char* b) {
    for (int i = 0; i < item_key_length; ++i) {
        uint8_t x = item_case_fold(a[i]);
        uint8_t y = item_case_fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// The four key characters, letters a-z taken as A-Z, as one number: the first character highest.
uint32_t key_folded(const char* key) {
    uint32_t value = 0;
    for (int i = 0; i < item_key_length; ++i) value = (value << 8) | item_case_fold(key[i]);
    return value;
}

}  // namespace

bool index_in_step(const char (*keys)[4], const uint16_t* records, int32_t entries, const char* bytes, size_t size) {
    size_t table_records = size / item_line_length;
    // With the counts equal and no record named twice below, every record must be named once.
    if (entries < 0 || static_cast<size_t>(entries) != table_records) return false;
    std::vector<bool> named(table_records, false);
    for (int32_t i = 0; i < entries; ++i) {
        uint16_t record = records[i];
        // The range test guards both the lookup in named and the read from the table that follows.
        if (record >= table_records || named[record]) return false;
        named[record] = true;
        if (key_compare(keys[i], bytes + item_record_offset(record)) != 0) return false;
        // Equal neighbours pass; only a key above its successor is out of order.
        if (i > 0 && key_compare(keys[i - 1], keys[i]) > 0) return false;
    }
    return true;
}

int32_t index_sorted_count(const char (*keys)[4], int32_t entries) {
    // For BEAN, ~~~~, CORN, ~~~~ the last food is at position 2, so 3 entries are sorted and the
    // final free one stays put.
    for (int32_t position = entries - 1; position >= 1; --position)
        if (std::memcmp(keys[position], item_free_key, item_key_length) != 0) return position + 1;
    return 0;
}

void index_sort(char (*keys)[4], uint16_t* records, int32_t count) {
    if (count <= 1) return;
    // Each key folded into a number that orders as keys compare, with the entry's position below it:
    // sorted, entries of equal keys keep their order.
    std::vector<uint64_t> order(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = static_cast<uint64_t>(key_folded(keys[i])) << 32 | static_cast<uint32_t>(i);
    // No two numbers are equal, as the positions differ, so std::sort need not be stable.
    std::sort(order.begin(), order.end());
    // Sorted into copies first, because writing in place would overwrite entries still to be
    // moved.
    std::vector<char> sorted_keys(static_cast<size_t>(count) * item_key_length);
    std::vector<uint16_t> sorted_records(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // The cast keeps the low 32 bits, the entry's old position; the key is copied from there
        // with its case unchanged.
        uint32_t from = static_cast<uint32_t>(order[static_cast<size_t>(i)]);
        std::memcpy(&sorted_keys[static_cast<size_t>(i) * item_key_length], keys[from], item_key_length);
        sorted_records[static_cast<size_t>(i)] = records[from];
    }
    for (int32_t i = 0; i < count; ++i) {
        std::memcpy(keys[i], &sorted_keys[static_cast<size_t>(i) * item_key_length], item_key_length);
        records[i] = sorted_records[static_cast<size_t>(i)];
    }
}

int32_t index_from_table(const char* bytes, size_t size, char (*keys)[4], uint16_t* records, int32_t capacity) {
    size_t table_records = size / item_line_length;
    // Records beyond the capacity get no entry; capacity must not be negative, or the cast would
    // make it huge.
    int32_t entries = static_cast<int32_t>(std::min(table_records, static_cast<size_t>(capacity)));
    for (int32_t i = 0; i < entries; ++i) {
        std::memcpy(keys[i], bytes + item_record_offset(static_cast<uint16_t>(i)), item_key_length);
        records[i] = static_cast<uint16_t>(i);
    }
    index_sort(keys, records, index_sorted_count(keys, entries));
    return entries;
}
