// The timer tick count of interrupt 0x1A, from the timer's clock at 18.2 ticks a second.
#include "platform/clock.h"
#include "platform/pc_state.h"

namespace {

uint32_t current_ticks() {
    uint64_t milliseconds = pc.timer_clock ? pc.timer_clock() : monotonic_ms();
    return static_cast<uint32_t>(milliseconds * 182 / 10000 % timer_ticks_per_day);
}

}  // namespace

void pc_use_timer_clock(uint64_t (*now_ms)()) { pc.timer_clock = now_ms ? now_ms : monotonic_ms; }

void bios_timer_service(Registers& regs) {
    if ((regs.ax >> 8) != timer_read_ticks) return;
    uint32_t ticks = current_ticks();
    regs.cx = static_cast<uint16_t>(ticks >> 16);
    regs.dx = static_cast<uint16_t>(ticks & 0xFFFF);
    regs.ax = 0;  // AL: no midnight has passed since the last read
}
