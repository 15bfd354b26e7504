// The values in force of the day's work, read from the working directory.
#include "plan/day_work.h"

void read_values_in_force(DayWork& work) { work.exchange_values = read_exchange_values_file(); }

const char* values_refusal(const DayWork& work) {
    return work.exchange_values.source == ExchangeValuesSource::refused ? work.exchange_values.message : nullptr;
}
