// The PC that Korvale was written for, in software: registers, text buffers, BIOS data, ports, keyboard.
#pragma once

#include <cstdint>

// The general registers loaded before a software interrupt and read back after it.
struct Registers {
    uint16_t ax;
    uint16_t bx;
    uint16_t cx;
    uint16_t dx;
};

// Segments of the two text buffers: colour adapters show B800, monochrome and Hercules adapters B000.
constexpr uint16_t colour_text_segment = 0xB800;
constexpr uint16_t mono_text_segment = 0xB000;

constexpr int screen_rows = 25;
constexpr int screen_columns = 80;
// One cell is a character byte followed by an attribute byte.
constexpr int text_buffer_bytes = screen_rows * screen_columns * 2;

// The word at this offset of the BIOS data area (segment 0040) holds the I/O port of the active CRT controller.
constexpr uint16_t bios_crt_port_offset = 0x63;
constexpr uint16_t crt_port_colour = 0x3D4;
constexpr uint16_t crt_port_mono = 0x3B4;

// Interrupt numbers of the BIOS services the programs call.
constexpr uint8_t interrupt_video = 0x10;
constexpr uint8_t interrupt_printer = 0x17;
constexpr uint8_t interrupt_timer = 0x1A;

// Functions of the video service, in AH.
constexpr uint8_t video_set_cursor_shape = 0x01;     // CH start line, CL end line
constexpr uint8_t video_set_cursor_position = 0x02;  // DH row, DL column
constexpr uint8_t video_read_cursor = 0x03;          // gives DX the position, CX the shape
constexpr uint8_t video_scroll_up = 0x06;            // AL lines (0 clears), BH attribute, CX top left, DX bottom right
constexpr uint8_t video_write_character = 0x09;      // AL character, BL attribute, CX count

// Function of the timer service, in AH: the tick count since midnight into CX (high word) and DX.
constexpr uint8_t timer_read_ticks = 0x00;
// The count wraps to 0 at midnight: 0x1800B0 ticks make a day, 18.2 ticks a second.
constexpr uint32_t timer_ticks_per_day = 0x1800B0;

// Cursor shapes as CX of video_set_cursor_shape: the start scan line high, the end scan line low. The
// underline is the two bottom lines of the cell, the insert shape the bottom half; a start line with
// bit 5 set hides the cursor.
constexpr uint16_t cursor_shape_underline = 0x0607;
constexpr uint16_t cursor_shape_insert = 0x0407;
constexpr uint16_t cursor_shape_hidden = 0x3007;
constexpr uint8_t cursor_hidden_bit = 0x20;

// I/O ports of the speaker: timer channel 2's count, and the gate and speaker data bits.
constexpr uint16_t port_timer2_count = 0x42;
constexpr uint16_t port_speaker_control = 0x61;
constexpr uint8_t speaker_bits = 0x03;

// Puts the machine in its power-on state: blank buffers, cursor at 0,0 in the underline shape, speaker off,
// the timer read from the monotonic clock. The CRT word says colour unless `monochrome` is set.
void pc_reset(bool monochrome);

// The clock, in milliseconds, that the timer's tick count is read from (tests give one of their own);
// nullptr puts back the monotonic clock.
void pc_use_timer_clock(uint64_t (*now_ms)());

// The 4000-byte text buffer at `segment`, or nullptr when no buffer lies there.
uint8_t* pc_text_buffer(uint16_t segment);

// The buffer the adapter shows: B000 when the CRT word says monochrome, else B800.
uint16_t pc_displayed_segment();

uint16_t pc_bios_data_word(uint16_t offset);

// Issues software interrupt `number` with `regs`; the services that return values leave them in `regs`.
void pc_interrupt(uint8_t number, Registers& regs);

// The cursor as the video services keep it.
struct CursorState {
    uint8_t row;
    uint8_t column;
    uint8_t start_line;  // cursor_hidden_bit set hides the cursor
    uint8_t end_line;
};
CursorState pc_cursor();
bool pc_cursor_visible();

uint8_t pc_port_in(uint16_t port);
void pc_port_out(uint16_t port, uint8_t value);

// One write to an I/O port, recorded while recording is on (tests turn it on).
struct PortWrite {
    uint16_t port;
    uint8_t value;
};
void pc_record_port_writes(bool on);
int pc_port_write_count();
PortWrite pc_port_write(int index);
void pc_clear_port_writes();

// DOS getch: one byte per call, no echo; an extended key arrives as 0 and then its scan code.
uint8_t pc_getch();
// Work the program owes for after its answer: done once the screen is shown and before pc_getch waits,
// when no key is waiting; true when it did some (what it put on the screen is then shown too).
void pc_on_idle(bool (*work)());
// DOS kbhit: whether a key is waiting, so that pc_getch would not wait (the screen is shown first).
bool pc_kbhit();
