// The DOS date from the local time of this machine, or the date a test fixed.
#include "platform/dos_date.h"

#include <ctime>

namespace {

// The machine's date as a test set it (year 0: not set): one machine, one date, for the whole process.
DosDate fixed_date = {0, 0, 0};

}  // namespace

DosDate dos_get_date() {
    if (fixed_date.year != 0) return fixed_date;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {1980, 1, 1};
    return {static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint8_t>(local.tm_mon + 1),
            static_cast<uint8_t>(local.tm_mday)};
}

void dos_date_fix(DosDate date) { fixed_date = date; }
