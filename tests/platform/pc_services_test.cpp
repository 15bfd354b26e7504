// The emulated PC's services: BIOS video and timer, the speaker ports, DOS getch.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"

namespace {

// Calls the video BIOS as a DOS program would, with the function number in the high byte of AX,
// and returns the registers as the call left them.
Registers video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Registers regs{ax, bx, cx, dx};
    pc_interrupt(interrupt_video, regs);
    return regs;
}

// A cell is two bytes, the character and then its attribute. The segment is looked up on each
// call, so the pointer follows the adapter chosen by the last reset.
const uint8_t* cell(int row, int column) {
    return pc_text_buffer(pc_displayed_segment()) + (row * screen_columns + column) * 2;
}

TEST(BiosVideo, CursorShapeAndPositionAreKeptAndReadBack) {
    headless_reset();
    video(0x0100, 0, 0x3007);
    EXPECT_FALSE(pc_cursor_visible());
    video(0x0100, 0, 0x0407);
    EXPECT_TRUE(pc_cursor_visible());
    // DH is the row and DL the column: 0x1734 is row 23, column 52.
    video(0x0200, 0, 0, 0x1734);
    Registers read = video(0x0300);
    EXPECT_EQ(read.dx, 0x1734);
    EXPECT_EQ(read.cx, 0x0407);
}

TEST(BiosVideo, WriteCharacterRepeatsFromTheCursorWithoutMovingIt) {
    headless_reset();
    video(0x0200, 0, 0, 0x024E);  // row 2, column 78
    // AL is the character, BL the attribute and CX the count. The cells are columns 78 and 79 of
    // row 2 and column 0 of row 3; the blank after them shows that the count is exact.
    video(0x0941, 0x001E, 3);     // 'A' three times: wraps onto the next row
    EXPECT_EQ(cell(2, 78)[0], 'A');
    EXPECT_EQ(cell(2, 79)[1], 0x1E);
    EXPECT_EQ(cell(3, 0)[0], 'A');
    EXPECT_EQ(cell(3, 1)[0], ' ');
    EXPECT_EQ(pc_cursor().column, 78);
}

TEST(BiosVideo, ScrollWithZeroLinesClearsTheWindowInclusive) {
    headless_reset();
    // BH is the attribute for the cleared cells, CX the top left corner (row 1, column 2) and DX
    // the bottom right (row 3, column 5). The cells just outside must keep 0x07.
    video(0x0600, 0x4000, 0x0102, 0x0305);
    EXPECT_EQ(cell(1, 2)[1], 0x40);
    EXPECT_EQ(cell(3, 5)[1], 0x40);
    EXPECT_EQ(cell(3, 6)[1], 0x07);
    EXPECT_EQ(cell(0, 2)[1], 0x07);
    EXPECT_EQ(cell(4, 5)[1], 0x07);
}

TEST(BiosVideo, WritesGoToTheBufferTheAdapterShows) {
    headless_reset(true);
    EXPECT_EQ(pc_bios_data_word(bios_crt_port_offset), crt_port_mono);
    EXPECT_EQ(pc_displayed_segment(), mono_text_segment);
    video(0x0958, 0x0007, 1);
    EXPECT_EQ(pc_text_buffer(mono_text_segment)[0], 'X');
    EXPECT_EQ(pc_text_buffer(colour_text_segment)[0], ' ');
    EXPECT_EQ(pc_text_buffer(0xA000), nullptr);
}

// Shared by the timer tests through test_clock. It keeps its value from one test to the next, so
// each test sets it before reading ticks.
uint64_t clock_now_ms = 0;
uint64_t test_clock() { return clock_now_ms; }

uint32_t read_ticks() {
    // CX and DX start with values that are no tick count, so a call that leaves them alone cannot
    // pass for an answer.
    Registers regs{0x0000, 0, 0xAAAA, 0xBBBB};
    pc_interrupt(interrupt_timer, regs);
    EXPECT_EQ(regs.ax, 0) << "no midnight passed";
    return static_cast<uint32_t>(regs.cx) << 16 | regs.dx;
}

TEST(BiosTimer, TickCountFollowsTheClockAt18Point2TicksASecondAndWrapsAtMidnight) {
    headless_reset();
    pc_use_timer_clock(test_clock);
    struct Case {
        uint64_t ms;
        uint32_t ticks;
    } cases[] = {
        {0, 0},           {54, 0},          {55, 1},           {1000, 18},
        {10000, 182},     {4000000, 0x11C60},  // the high word in CX, the low word in DX
        {86430769, 0x1800AF},                  // the last tick of the day
        {86430770, 0},                         // midnight: 0x1800B0 ticks make a day
    };
    // The count is ms * 182 / 10000, rounded down: 54 ms gives 9828 / 10000 = 0 and 55 ms gives
    // 10010 / 10000 = 1. At 4000000 ms it is 72800, or 0x11C60, which puts 1 in CX and 0x1C60 in
    // DX.
    for (const Case& c : cases) {
        clock_now_ms = c.ms;
        EXPECT_EQ(read_ticks(), c.ticks) << c.ms;
        EXPECT_EQ(read_ticks(), c.ticks) << "a clock that stands still gives the same count";
    }
}

TEST(BiosTimer, OnlyFunctionZeroReadsTheTicks) {
    headless_reset();
    pc_use_timer_clock(test_clock);
    // At this time a read would give CX 1 and DX 0x1C60, so the 2 and 3 below can only be the
    // caller's own values.
    clock_now_ms = 4000000;
    Registers regs{0x0100, 1, 2, 3};
    pc_interrupt(interrupt_timer, regs);
    EXPECT_EQ(regs.ax, 0x0100);
    EXPECT_EQ(regs.cx, 2);
    EXPECT_EQ(regs.dx, 3);
}

TEST(BiosTimer, ResetReadsTheMonotonicClockAgain) {
    headless_reset();
    pc_use_timer_clock(test_clock);
    clock_now_ms = 0;
    // This second reset must drop test_clock. The real clock is then read before and after the
    // ticks, and the count has to lie between the two.
    headless_reset();
    uint64_t before = monotonic_ms() * 182 / 10000 % 0x1800B0;
    uint32_t ticks = read_ticks();
    uint64_t after = monotonic_ms() * 182 / 10000 % 0x1800B0;
    if (after < before) GTEST_SKIP() << "midnight of the clock passed during the test";
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);
}

TEST(Speaker, OneBurstBetweenSpeakerOnAndOffIsOneBeep) {
    headless_reset();
    // The timer count 0x0A52 is sent through one port, low byte first.
    pc_port_out(port_timer2_count, 0x52);
    pc_port_out(port_timer2_count, 0x0A);
    pc_port_out(port_speaker_control, pc_port_in(port_speaker_control) | speaker_bits);
    // The bits are already on, so this write starts no second beep. Only going from off to on
    // counts.
    pc_port_out(port_speaker_control, pc_port_in(port_speaker_control) | speaker_bits);
    pc_port_out(port_speaker_control, pc_port_in(port_speaker_control) & ~speaker_bits);
    EXPECT_EQ(headless_beep_count(), 1);
    pc_port_out(port_speaker_control, speaker_bits);
    EXPECT_EQ(headless_beep_count(), 2);
    // All six writes are recorded, the repeated one too, but not the reads. ASSERT stops here if
    // the log is short, before it is indexed.
    ASSERT_EQ(pc_port_write_count(), 6);
    EXPECT_EQ(pc_port_write(0).port, port_timer2_count);
    EXPECT_EQ(pc_port_write(1).value, 0x0A);
}

// Names are case-sensitive, but a letter after "C-" may have either case: "C-c" is 3 and "C-Z" is
// 26. What has no key code gives -1.
TEST(Keyboard, KeysByName) {
    struct Case {
        const char* name;
        int key;
    } cases[] = {{"ENTER", 13}, {"S-TAB", 0x10F}, {"F10", 0x144}, {"C-PGUP", 0x184}, {"C-c", 3}, {"C-Z", 26},
                 {"C-1", -1},   {"F11", -1},     {"enter", -1},  {"C-", -1},        {"C-AB", -1}};
    for (const Case& c : cases) EXPECT_EQ(headless_key_code(c.name), c.key) << c.name;
}

TEST(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
    headless_reset();
    // Three keys make five reads, since F2 and C-HOME take two each.
    headless_queue_keys({"F2", "A", "C-HOME"});
    EXPECT_EQ(pc_getch(), 0);
    EXPECT_EQ(pc_getch(), 0x3C);
    EXPECT_EQ(pc_getch(), 'A');
    EXPECT_EQ(pc_getch(), 0);
    EXPECT_EQ(pc_getch(), 0x77);
}

}  // namespace
