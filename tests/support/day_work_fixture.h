// The day's work a test works on: the test's own, as the shell holds the one of a run.
#pragma once

#include <memory>

#include "plan/day_work.h"

// Fresh when the test program starts; a fixture puts a fresh value in its place for each test.
inline DayWork& test_work() {
    static DayWork work;
    return work;
}

// A fresh value over the test's work, made on the heap: GCC 12 takes members of a temporary this size as
// used before they are set.
inline void fresh_test_work() { test_work() = std::move(*std::make_unique<DayWork>()); }
