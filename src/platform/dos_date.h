// Today's date as the DOS get-date service gives it, from the machine's local time.
#pragma once

#include <cstdint>

struct DosDate {
    uint16_t year;  // 1980 to 2099
    uint8_t month;  // 1 to 12
    uint8_t day;    // 1 to 31
};

DosDate dos_get_date();

// A test hook: every later dos_get_date answers `date`; a year of 0 goes back to the clock.
void dos_date_fix(DosDate date);
