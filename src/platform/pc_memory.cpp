// The two text buffers, the BIOS data word of the CRT controller and the interrupt dispatcher.
#include <cstring>

#include "platform/clock.h"
#include "platform/pc_state.h"
#include "platform/printer.h"

PcState pc = {};

// A blank cell as the BIOS clears the screen: a space in light grey on black.
static void clear_buffer(uint8_t* buffer) {
    for (int i = 0; i < text_buffer_bytes; i += 2) {
        buffer[i] = ' ';
        buffer[i + 1] = 0x07;
    }
}

void pc_reset(bool monochrome) {
    // A recording a test turned on, and the program's work for its idle time, outlast the reset.
    const bool recording = pc.recording_port_writes;
    bool (*idle_work)() = pc.idle_work;
    pc = PcState{};
    pc.recording_port_writes = recording;
    pc.idle_work = idle_work;
    clear_buffer(pc.colour_buffer);
    clear_buffer(pc.mono_buffer);
    pc.crt_port = monochrome ? crt_port_mono : crt_port_colour;
    pc.cursor = CursorState{0, 0, cursor_shape_underline >> 8, cursor_shape_underline & 0xFF};
    pc.timer_clock = monotonic_ms;
    pc_clear_port_writes();
}

uint8_t* pc_text_buffer(uint16_t segment) {
    if (segment == colour_text_segment) return pc.colour_buffer;
    if (segment == mono_text_segment) return pc.mono_buffer;
    return nullptr;
}

uint16_t pc_displayed_segment() {
    return pc.crt_port == crt_port_mono ? mono_text_segment : colour_text_segment;
}

uint16_t pc_bios_data_word(uint16_t offset) {
    if (offset == bios_crt_port_offset) return pc.crt_port;
    return 0;
}

void pc_interrupt(uint8_t number, Registers& regs) {
    switch (number) {
    case interrupt_video:
        bios_video_service(regs);
        break;
    case interrupt_timer:
        bios_timer_service(regs);
        break;
    case interrupt_printer:
        bios_printer_service(regs);
        break;
    default:
        // Services the programs never rely on leave the registers as they were.
        break;
    }
}
