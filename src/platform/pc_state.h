// The machine state shared by the platform's service files; nothing outside src/platform includes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pc.h"

struct PcState {
    uint8_t colour_buffer[text_buffer_bytes];
    uint8_t mono_buffer[text_buffer_bytes];
    uint16_t crt_port;
    CursorState cursor;
    uint8_t speaker_control;
    bool timer2_high_byte_next;
    bool pending_scan;
    uint8_t pending_scan_code;
    uint64_t (*timer_clock)();  // milliseconds
    bool (*idle_work)();        // pc_on_idle's
    bool recording_port_writes;  // tests look at the writes to the I/O ports
    std::vector<PortWrite> port_writes;
};

// The one emulated PC the program runs on: its memory and ports are the machine's, as there is one machine
// per process, and every service of it reads and changes them.
extern PcState pc;

void bios_video_service(Registers& regs);
void bios_timer_service(Registers& regs);
