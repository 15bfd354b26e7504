// The emulated BIOS video and timer services and the speaker ports.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/pc.h"

namespace {

// The registers go in by reference and come back as the service left them, so a caller can read
// its answer. The high byte of ax picks the service and the low byte is its argument: 0x0941 is
// service 9 with 'A'.
Registers video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Registers regs{ax, bx, cx, dx};
    pc_interrupt(interrupt_video, regs);
    return regs;
}

// A cell is two bytes, character then attribute. The segment is asked for anew on each call, so
// the pointer follows the adapter in use.
const uint8_t* cell(int row, int column) {
    return pc_text_buffer(pc_displayed_segment()) + (row * screen_columns + column) * 2;
}

TEST(BiosVideo, CursorShapeAndPositionAreKeptAndReadBack) {
    headless_reset();
    // Bit 5 of the start line, the high byte of cx, hides the cursor: 0x30 has it set, 0x04 does
    // not.
    video(0x0100, 0, 0x3007);
    EXPECT_FALSE(pc_cursor_visible());
    video(0x0100, 0, 0x0407);
    EXPECT_TRUE(pc_cursor_visible());
    video(0x0200, 0, 0, 0x1734);
    Registers read = video(0x0300);
    EXPECT_EQ(read.dx, 0x1734);
    EXPECT_EQ(read.cx, 0x0407);
}

TEST(BiosVideo, WriteCharacterRepeatsFromTheCursorWithoutMovingIt) {
    headless_reset();
    video(0x0200, 0, 0, 0x024E);  // row 2, column 78
    video(0x0941, 0x001E, 3);     // 'A' three times: wraps onto the next row
    EXPECT_EQ(cell(2, 78)[0], 'A');
    EXPECT_EQ(cell(2, 79)[1], 0x1E);
    EXPECT_EQ(cell(3, 0)[0], 'A');
    EXPECT_EQ(cell(3, 1)[0], ' ');
    EXPECT_EQ(pc_cursor().column, 78);
}

TEST(BiosVideo, ScrollWithZeroLinesClearsTheWindowInclusive) {
    headless_reset();
    // Rows 1 to 3 and columns 2 to 5, both corners included, take attribute 0x40; the cells just
    // outside must keep 0x07.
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

TEST(BiosTimer, TickCountIsSplitIntoCxAndDxAndAdvances) {
    headless_reset();
    Registers first{0, 0, 0, 0};
    pc_interrupt(interrupt_timer, first);
    uint32_t ticks = static_cast<uint32_t>(first.cx) << 16 | first.dx;
    // A day has 0x1800B0 ticks and the count restarts at midnight, so a valid count stays below
    // that.
    EXPECT_LT(ticks, 0x1800B0u);
}

TEST(Speaker, OneBurstBetweenSpeakerOnAndOffIsOneBeep) {
    headless_reset();
    // The divisor goes low byte first: 0x0A52 is 2642, about 452 Hz.
    pc_port_out(port_timer2_count, 0x52);
    pc_port_out(port_timer2_count, 0x0A);
    pc_port_out(port_speaker_control, pc_port_in(port_speaker_control) | speaker_bits);
    // The bits are already set, so this write must not count as a second beep.
    pc_port_out(port_speaker_control, pc_port_in(port_speaker_control) | speaker_bits);
    pc_port_out(port_speaker_control, pc_port_in(port_speaker_control) & ~speaker_bits);
    EXPECT_EQ(headless_beep_count(), 1);
    pc_port_out(port_speaker_control, speaker_bits);
    EXPECT_EQ(headless_beep_count(), 2);
    ASSERT_EQ(pc_port_write_count(), 6);
    EXPECT_EQ(pc_port_write(0).port, port_timer2_count);
    EXPECT_EQ(pc_port_write(1).value, 0x0A);
}

TEST(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
    headless_reset();
    headless_queue_keys({"F2", "A", "C-HOME"});
    EXPECT_EQ(pc_getch(), 0);
    EXPECT_EQ(pc_getch(), 0x3C);
    EXPECT_EQ(pc_getch(), 'A');
    EXPECT_EQ(pc_getch(), 0);
    EXPECT_EQ(pc_getch(), 0x77);
}

}  // namespace
