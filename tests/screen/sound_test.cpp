// The alarm and its speaker routines, seen through the port writes and the beeps they make.
#include <gtest/gtest.h>

#include <vector>

#include "screen/sound.h"
#include "screen_setup.h"

namespace {

// Plays sounds on the headless machine and checks them through the recorded port writes and the
// count of beeps. A test starts with a fresh machine and an empty record, calls a sound routine,
// and then either looks at single writes or joins the timer bytes into counts. One burst writes a
// starting count, turns the speaker on, writes a count for each tone and turns the speaker off,
// which is heard as one beep.
std::vector<PortWrite> port_writes() {
    std::vector<PortWrite> writes;
    for (int i = 0; i < pc_port_write_count(); ++i) writes.push_back(pc_port_write(i));
    return writes;
}

// The timer counts written to port 0x42, each a low byte followed by a high byte.
std::vector<uint16_t> timer_counts(const std::vector<PortWrite>& writes) {
    std::vector<uint16_t> counts;
    bool have_low = false;
    uint8_t low = 0;
    for (const PortWrite& w : writes) {
        // Writes to the speaker port come between the counts and are passed over without
        // disturbing the low and high pairing.
        if (w.port != port_timer2_count) continue;
        if (!have_low) {
            low = w.value;
        } else {
            // The high byte completes the count: 0x52 followed by 0x0A gives 0x0A52, which is
            // 2642.
            counts.push_back(static_cast<uint16_t>(w.value << 8 | low));
        }
        have_low = !have_low;
    }
    EXPECT_FALSE(have_low) << "a count was left half written";
    return counts;
}

// A machine whose port 0x61 has other bits set, so that read-modify-write shows.
void sound_fresh() {
    // The reset comes first, or it could undo the port value. The record is cleared last so that
    // this function's own write is not counted as part of the sound.
    screen_fresh();
    pc_port_out(port_speaker_control, 0x30);
    pc_clear_port_writes();
}

TEST(Alarm, OneBurstOf322TonesAt450Hertz) {
    sound_fresh();
    alarm();
    std::vector<PortWrite> writes = port_writes();
    // Two bytes of starting count, the speaker turned on, two bytes for each of the 322 tones, and
    // the speaker turned off: 648 writes.
    ASSERT_EQ(writes.size(), 2u + 1u + 322u * 2u + 1u);
    EXPECT_EQ(writes[0].port, port_timer2_count);
    // The count is 1189086 / 450 = 2642 without its fraction, sent low byte first.
    EXPECT_EQ(writes[0].value, 2642 & 0xFF);
    EXPECT_EQ(writes[1].port, port_timer2_count);
    EXPECT_EQ(writes[1].value, 2642 >> 8);
    EXPECT_EQ(writes[2].port, port_speaker_control);
    // Turning on adds the two speaker bits to the 0x30 already there, and turning off must bring
    // back exactly 0x30.
    EXPECT_EQ(writes[2].value, 0x33);
    EXPECT_EQ(writes.back().port, port_speaker_control);
    EXPECT_EQ(writes.back().value, 0x30);
    std::vector<uint16_t> counts = timer_counts(writes);
    ASSERT_EQ(counts.size(), 323u);
    for (uint16_t count : counts) EXPECT_EQ(count, 2642);
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(pc_port_in(port_speaker_control) & speaker_bits, 0);
}

TEST(Alarm, EveryAlarmIsOneMoreBeep) {
    sound_fresh();
    alarm();
    alarm();
    alarm();
    EXPECT_EQ(headless_beep_count(), 3);
}

// Each step is subtracted from its working value after the bursts of that round, and a pass ends
// once a value is no longer above 0, or after ten rounds. A count of 3 with step 1 plays 3, 2 and
// 1 tones. A delay of 2 with step 1 gives two rounds, so two bursts a round make 4 beeps. The next
// pass starts again from the values given. A step of -1 raises 32767 past the 16-bit limit to a
// negative value, which ends the pass after one burst.
TEST(SoundEffect, StepsPassesAndBursts) {
    struct EffectCase {
        const char* name;
        int16_t count, low, high, delay, count_step, low_step, high_step, delay_step, bursts, passes;
        int beeps;
        std::vector<uint16_t> tones_per_burst;
    };
    const EffectCase cases[] = {
        {"no working value reaches 0: ten steps", 1, 450, 450, 1, 0, 0, 0, 0, 1, 1, 10, {}},
        {"count runs down", 3, 450, 450, 1, 1, 0, 0, 0, 1, 1, 3, {3, 2, 1}},
        {"two bursts a step", 2, 450, 450, 2, 0, 0, 0, 1, 2, 1, 4, {2, 2, 2, 2}},
        {"two passes start over", 2, 450, 450, 1, 1, 0, 0, 0, 1, 2, 4, {2, 1, 2, 1}},
        {"no passes", 322, 450, 450, 1, 0, 0, 0, 1, 1, 0, 0, {}},
        {"no bursts", 322, 450, 450, 1, 0, 0, 0, 1, 0, 1, 0, {}},
        {"negative passes", 322, 450, 450, 1, 0, 0, 0, 1, 1, -3, 0, {}},
        {"a zero frequency ends at once", 322, 0, 450, 1, 0, 0, 0, 1, 1, 1, 0, {}},
        {"a rising step ends when low turns negative", 1, 32767, 450, 1, 0, -1, 0, 0, 1, 1, 1, {1}},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        sound_fresh();
        sound_effect(c.count, c.low, c.high, c.delay, c.count_step, c.low_step, c.high_step, c.delay_step, c.bursts,
                     c.passes);
        EXPECT_EQ(headless_beep_count(), c.beeps);
        if (c.beeps == 0) {
            EXPECT_EQ(pc_port_write_count(), 0);
        }
        // An empty list means that only the beeps are compared, as in the case of ten rounds.
        if (c.tones_per_burst.empty()) continue;
        // Each burst writes its starting count and then one count per tone.
        std::vector<uint16_t> tones;
        int in_burst = -1;
        for (const PortWrite& w : port_writes()) {
            // Counting starts when the speaker goes on. The starting count is written before that,
            // so it is left out and the bytes counted are two per tone.
            if (w.port == port_speaker_control && (w.value & speaker_bits) == speaker_bits) in_burst = 0;
            if (w.port == port_timer2_count && in_burst >= 0) ++in_burst;
            if (w.port == port_speaker_control && (w.value & speaker_bits) == 0) {
                tones.push_back(static_cast<uint16_t>(in_burst / 2));
                in_burst = -1;
            }
        }
        EXPECT_EQ(tones, c.tones_per_burst);
    }
}

TEST(ToneBurst, TonesBetweenLowAndHighFollowTheRandomSequence) {
    sound_fresh();
    tone_burst(100, 200, 3);
    std::vector<uint16_t> counts = timer_counts(port_writes());
    // The starting count from `high`, then 100 + the high word of 100 * r for r = 0x1249, 0x3492, 0x58DB.
    const std::vector<uint16_t> expected = {1189086 / 200, 1189086 / 107, 1189086 / 120, 1189086 / 134};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(headless_beep_count(), 1);
}

TEST(ToneBurst, EveryBurstStartsTheSequenceAgain) {
    sound_fresh();
    tone_burst(100, 200, 3);
    std::vector<uint16_t> first = timer_counts(port_writes());
    // Only the record is cleared, not the machine, so the second burst can match the first only if
    // it sets the random state back itself.
    pc_clear_port_writes();
    tone_burst(100, 200, 3);
    EXPECT_EQ(timer_counts(port_writes()), first);
}

TEST(ToneBurst, FrequenciesTooLowForTheTimerPlayItsLowestTone) {
    struct LowCase {
        uint16_t frequency;
        uint16_t count;
    };
    // The timer takes 16 bits. 1189086 / 19 = 62583 still fits, but 1189086 / 18 = 66060 does not,
    // so from 18 down the count is held at 0xFFFF. Frequency 0 gets the same count and must not
    // lead to a division by zero.
    const LowCase cases[] = {{19, 1189086 / 19}, {18, 0xFFFF}, {10, 0xFFFF}, {1, 0xFFFF}, {0, 0xFFFF}};
    for (const LowCase& c : cases) {
        sound_fresh();
        tone_burst(c.frequency, c.frequency, 2);
        std::vector<uint16_t> counts = timer_counts(port_writes());
        // With low and high equal there is no random part, so the starting count and both tones
        // are the same.
        EXPECT_EQ(counts, std::vector<uint16_t>(3, c.count)) << c.frequency;
    }
}

TEST(NextRandom, AddsAndRotatesWithin16Bits) {
    sound_fresh();
    tone_burst(450, 450, 1);  // the state is set to 0 and advanced once
    // 0x1249 is 0x9248 rotated right by 3; the fourth step wraps past 65535 before rotating.
    const uint16_t expected[] = {0x3492, 0x58DB, 0x7D64, 0x81F5};
    for (uint16_t value : expected) EXPECT_EQ(next_random(), value);
}

}  // namespace
