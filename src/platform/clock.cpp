// The monotonic clock in milliseconds.
#include "platform/clock.h"

#include <time.h>

// Joins seconds and nanoseconds, cutting the fraction: 2 s and 1,999,999 ns give 2001.
uint64_t monotonic_ms() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}
