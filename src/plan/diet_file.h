// The bytes of a diet file: the basis and the plan, little-endian, 182 bytes.
#pragma once

#include <cstdint>

constexpr int diet_file_bytes = 182;

// The current diet as the file holds it.
void diet_to_bytes(uint8_t bytes[diet_file_bytes]);
// Takes the first `count` bytes of a diet file into the current diet; what they do not reach keeps its value.
void diet_from_bytes(const uint8_t* bytes, int count);
