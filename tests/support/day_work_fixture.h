// The day's work a test works on: the test's own, as the shell holds the one of a run.
#pragma once

#include "plan/day_work.h"

// Fresh when the test program starts; a fixture puts a fresh value in its place for each test.
inline DayWork& test_work() {
    static DayWork work;
    return work;
}
