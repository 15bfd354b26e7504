// The records of the food table by their names, for finding a line's food among a few thousand: an
// open-addressed table whose slots hold the names themselves, so that a lookup reads one slot or a few
// neighbours and makes no copy of the name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fooditems/food_item.h"

struct NamedRecord {
    char name[item_name_length];  // the name as found by (see record_names_key), not NUL-terminated
    uint8_t length;               // its characters
    uint32_t record;              // the record, or record_names_empty in an unused slot
};

constexpr uint32_t record_names_empty = UINT32_MAX;

struct RecordNames {
    std::vector<NamedRecord> slots;  // a power of two of them, at most half used; none before the first build
};

// A name as the records are found by: at most `length` characters of `name` (up to its NUL), trailing
// blanks dropped, letters a-z taken as A-Z; its characters written to `key`, -1 when it has more than
// item_name_length.
int record_names_key(const char* name, size_t length, char key[item_name_length]);

// Puts the `count` records of `records` (item_line_length bytes each) in `names` by their names, the first
// record of each name kept.
void record_names_build(const char* records, size_t count, RecordNames& names);

// The first record whose name is `name` as a line gives it (record_names_key), or -1 when none is.
int64_t record_names_find(const RecordNames& names, const char* name, size_t length);
