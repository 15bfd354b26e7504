// The bytes of a diet file: the basis and the plan, little-endian, 182 bytes.
#pragma once

#include <cstdint>

#include "plan/diet.h"

constexpr int diet_file_bytes = 182;

// The diet as the file holds it.
void diet_to_bytes(const Diet& diet, uint8_t bytes[diet_file_bytes]);
// Takes the first `count` bytes of a diet file into the diet; what they do not reach keeps its value.
void diet_from_bytes(Diet& diet, const uint8_t* bytes, int count);
