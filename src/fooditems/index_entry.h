// One entry of itemsptr.dat as stored, and the case fold under which keys and names compare.
#pragma once

#include <cstdint>

constexpr int index_entry_bytes = 6;  // four key characters, record number low byte, high byte
constexpr int index_capacity = 5000;  // entries held in memory: every entry of the file, up to this many
constexpr const char* index_file_name = "itemsptr.dat";

// Writes the entry of `key` (4 characters) and `record` into `entry`.
void encode_index_entry(const char* key, uint16_t record, uint8_t* entry);
// Reads the entry at `entry` into `key` (4 characters, no NUL) and `record`.
void decode_index_entry(const uint8_t* entry, char* key, uint16_t& record);

// A character as keys and names compare it: letters a-z taken as A-Z, every other byte as it is.
inline uint8_t item_case_fold(char c) {
    uint8_t byte = static_cast<uint8_t>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<uint8_t>(byte - 'a' + 'A') : byte;
}
