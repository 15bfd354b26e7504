// The I/O ports of the speaker: timer channel 2's count and the gate and speaker bits; a burst is one beep.
#include <cstddef>
#include <vector>

#include "platform/frontend.h"
#include "platform/pc_state.h"

uint8_t pc_port_in(uint16_t port) {
    if (port == port_speaker_control) return pc.speaker_control;
    // Every other port, timer channel 2's count included, reads as all ones.
    return 0xFF;
}

void pc_port_out(uint16_t port, uint8_t value) {
    if (pc.recording_port_writes) pc.port_writes.push_back(PortWrite{port, value});
    if (port == port_speaker_control) {
        // The beep comes when both bits become set: 0x00 then 0x03 rings once, and a further 0x03
        // stays silent until a write clears either bit.
        bool was_on = (pc.speaker_control & speaker_bits) == speaker_bits;
        bool now_on = (value & speaker_bits) == speaker_bits;
        pc.speaker_control = value;
        if (now_on && !was_on) {
            frontend_present();
            frontend_beep();
        }
    } else if (port == port_timer2_count) {
        pc.timer2_high_byte_next = !pc.timer2_high_byte_next;
    }
}

void pc_record_port_writes(bool on) { pc.recording_port_writes = on; }

int pc_port_write_count() { return static_cast<int>(pc.port_writes.size()); }

// A negative index turns into a huge size_t, so at() throws std::out_of_range for it as for one
// past the end.
PortWrite pc_port_write(int index) { return pc.port_writes.at(static_cast<size_t>(index)); }

void pc_clear_port_writes() { pc.port_writes.clear(); }
