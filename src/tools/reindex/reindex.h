// reindex: rebuilds itemsptr.dat from the first four characters of every record of items.asc.
#pragma once

#include <cstdint>

constexpr int reindex_capacity = 5000;  // records the key table holds

struct ReindexEntry {
    char key[4];
    uint16_t record;
};

// The whole run, talking to the user on standard output and reading keys through the console.
void reindex_run();

// Sorts entries 0 to count - 1 by key, entries of equal keys kept in their order, printing each outer step.
void reindex_sort(ReindexEntry* entries, int count);
// One more than the last position, from the end, whose key is not "~~~~"; position 0 is never examined.
int reindex_sorted_count(const ReindexEntry* entries, int count);
