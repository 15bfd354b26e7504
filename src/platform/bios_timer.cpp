// The timer tick count of interrupt 0x1A, from the monotonic clock at 18.2 ticks a second.
#include <chrono>

#include "platform/pc_state.h"

namespace {

// The count wraps to 0 at midnight: 0x1800B0 ticks make a day.
constexpr uint32_t ticks_per_day = 0x1800B0;

uint32_t current_ticks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<uint32_t>((milliseconds * 182 / 10000) % ticks_per_day);
}

}  // namespace

void bios_timer_service(Registers& regs) {
    if ((regs.ax >> 8) != 0) return;
    uint32_t ticks = current_ticks();
    regs.cx = static_cast<uint16_t>(ticks >> 16);
    regs.dx = static_cast<uint16_t>(ticks & 0xFFFF);
    regs.ax = 0;  // AL: no midnight has passed since the last read
}
