// The item index itemsptr.dat as a value: four-character keys with their record numbers, sorted by key.
#pragma once

#include <cstdint>

#include "fooditems/index_entry.h"

// The index in memory.
struct ItemIndex {
    char keys[index_capacity][4];
    uint16_t records[index_capacity];
    // The highest valid position (entries loaded - 1); 0 until the index is loaded, and while it is 0 the
    // next lookup of the program's table loads the index again.
    int16_t count;
    // Whether any load found itemsptr.dat.
    bool loaded;
    // Whether the keys stand in order, so that a lookup may halve its way to a key instead of reading them
    // all; an index out of order is still searched, one key after another, with the same results.
    bool in_order;
    // Whether the index differs from itemsptr.dat: made again from the table when it was read, and
    // written by the next change of the table.
    bool file_behind;
    // The entries itemsptr.dat held when it was last read, six 0 bytes of padding after the table's
    // records included: a change writes the index back at least this long, as the file was.
    int32_t file_entries;
};
