// The six bytes of an itemsptr.dat entry.
#include "fooditems/index_entry.h"

#include <cstring>

// Turns a key and a record number into six bytes and back, low byte of the number first: record
// 258 is stored as 2, 1.
void encode_index_entry(const char* key, uint16_t record, uint8_t* entry) {
    std::memcpy(entry, key, 4);
    entry[4] = static_cast<uint8_t>(record & 0xFF);
    entry[5] = static_cast<uint8_t>(record >> 8);
}

void decode_index_entry(const uint8_t* entry, char* key, uint16_t& record) {
    std::memcpy(key, entry, 4);
    record = static_cast<uint16_t>(entry[4] | entry[5] << 8);
}
