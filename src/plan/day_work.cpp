// The values in force of the day's work, read from the working directory.
#include "plan/day_work.h"

#include <memory>
#include <utility>

void begin_day_work(DayWork& work) {
    // Made on the heap: the value is large (every meal line and the recipe), and GCC 12 takes members of a
    // temporary this size as used before they are set.
    work = std::move(*std::make_unique<DayWork>());
    read_values_in_force(work);
}

void read_values_in_force(DayWork& work) { work.exchange_values = read_exchange_values_file(); }

const char* values_refusal(const DayWork& work) {
    return work.exchange_values.source == ExchangeValuesSource::refused ? work.exchange_values.message : nullptr;
}
