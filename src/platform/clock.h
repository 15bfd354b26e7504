// The monotonic clock, in milliseconds: key timing and the timer tick count are read from it.
#pragma once

#include <cstdint>

uint64_t monotonic_ms();
