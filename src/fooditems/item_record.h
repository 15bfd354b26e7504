// Reading and writing one record of items.asc in place.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads the 100 characters of `record` into `text` (and a NUL over column 99, so `text` needs 101
// bytes); 0, or -1 (and `text` empty) when the file is not open or the record is not whole.
int read_item_record(FILE* file, uint16_t record, char* text);
// Writes the 100 characters of `text` over `record`, leaving its line end; a record is only ever
// written over an existing one. 0, or -1 after reporting the failure.
int write_item_record(FILE* file, uint16_t record, const char* text);
