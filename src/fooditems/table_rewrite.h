// Every food's exchange units made again from its protein, fat, carbohydrate and primary group under other
// exchange values, written with the values file in one change of the table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nutrition/exchange_values.h"

// A record's number field as the unit computation reads it: leading blanks, a sign, digits, a point and
// digits; whatever follows is ignored and a field without digits is 0.
float item_number_value(const char* field, int width);

// The six exchange-unit fields of `record` (its 100 characters) computed under `values` from its protein,
// fat, carbohydrate and primary group code; false, the record untouched, when the code names no group.
bool record_units_under(const ExchangeValues& values, char* record);

// Called as the rewrite goes: `done` of `total` records looked at, then (done == total) while it is written.
struct RewriteProgress {
    void (*show)(int32_t done, int32_t total, void* owner);
    void* owner;
};

// What a rewrite did.
struct RewriteCount {
    int32_t foods;       // records that hold a food
    int32_t changed;     // of them, those whose units changed
    int32_t no_group;    // of them, those without a primary group: kept as they were
};

// Recomputes every food of the table under `values` and replaces the file `values_file` with `size` bytes
// of `values_text`, in one crash-safe change: 0, or -1 after the message, nothing changed.
int16_t table_rewrite_units(const ExchangeValues& values, const char* values_file, const char* values_text,
                            size_t size, RewriteProgress progress, RewriteCount* count);
