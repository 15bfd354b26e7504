// The alarm and the speaker routines it is built from: sound effects, tone bursts, the tone picker, delays.
#include "screen/sound.h"

#include "platform/pc.h"

namespace {

// count, low, high, delay, count step, low step, high step, delay step, bursts, passes
const int16_t alarm_parameters[10] = {322, 450, 450, 1, 0, 0, 0, 1, 1, 1};

constexpr uint32_t timer_dividend = 1189086;

// The tone bursts' noise, as the PC speaker's one sound makes it: each burst starts it again. One a
// process, as the speaker.
uint16_t random_state = 0;

// A frequency below 19 Hz would give a count that does not fit the 16-bit timer; such a frequency
// (and 0) plays the lowest tone the timer can make instead.
uint16_t tone_divisor(uint16_t frequency) {
    if (frequency == 0) return 0xFFFF;
    uint32_t divisor = timer_dividend / frequency;
    return divisor > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(divisor);
}

void tone_set_divisor(uint16_t divisor) {
    pc_port_out(port_timer2_count, static_cast<uint8_t>(divisor & 0xFF));
    pc_port_out(port_timer2_count, static_cast<uint8_t>(divisor >> 8));
}

int16_t sound_minus(int16_t value, int16_t step) {
    return static_cast<int16_t>(static_cast<uint16_t>(value) - static_cast<uint16_t>(step));
}

}  // namespace

void alarm() {
    const int16_t* p = alarm_parameters;
    sound_effect(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
}

void sound_effect(int16_t count, int16_t low, int16_t high, int16_t delay, int16_t count_step, int16_t low_step,
                  int16_t high_step, int16_t delay_step, int16_t bursts, int16_t passes) {
    for (int16_t pass = 0; pass < passes; ++pass) {
        int16_t c = count, l = low, h = high, d = delay;
        int steps = 0;
        while (c > 0 && l > 0 && h > 0 && steps < 10 && d > 0) {
            for (int16_t burst = 0; burst < bursts; ++burst) {
                tone_burst(static_cast<uint16_t>(l), static_cast<uint16_t>(h), static_cast<uint16_t>(c));
                delay_loop(static_cast<uint16_t>(d));
            }
            c = sound_minus(c, count_step);
            l = sound_minus(l, low_step);
            h = sound_minus(h, high_step);
            d = sound_minus(d, delay_step);
            ++steps;
        }
    }
}

void tone_burst(uint16_t low, uint16_t high, uint16_t count) {
    random_state = 0;
    tone_set_divisor(tone_divisor(high));
    pc_port_out(port_speaker_control, static_cast<uint8_t>(pc_port_in(port_speaker_control) | speaker_bits));
    const uint16_t span = static_cast<uint16_t>(high - low);
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t product = static_cast<uint32_t>(span) * next_random();
        uint16_t frequency = static_cast<uint16_t>(low + (product >> 16));
        tone_set_divisor(tone_divisor(frequency));
    }
    pc_port_out(port_speaker_control,
                static_cast<uint8_t>(pc_port_in(port_speaker_control) & ~speaker_bits & 0xFF));
}

uint16_t next_random() {
    uint16_t sum = static_cast<uint16_t>(random_state + 0x9248u);
    random_state = static_cast<uint16_t>((sum >> 3) | (sum << 13));
    return random_state;
}

void delay_loop(uint16_t units) {
    for (uint16_t unit = 0; unit < units; ++unit) {
        volatile uint16_t countdown = 260;
        while (countdown != 0) countdown = static_cast<uint16_t>(countdown - 1);
    }
}
