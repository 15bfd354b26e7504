// Text screen output: the display state, its attributes and rows, and put_text in its two ways.
#pragma once

#include <cstdint>

// How the screen is written. One a process, as the emulated PC's display it writes.
struct VideoState {
    // The segment of `video_buffer` (offset 0): 0xB800 or 0xB000.
    uint16_t segment;
    // 1 writes the buffer directly, 0 through the BIOS.
    int16_t direct;
};
extern VideoState video_state;

// Attributes in use.
constexpr uint16_t attribute_body = 0x1E;
constexpr uint16_t attribute_title = 0x40;
constexpr uint16_t attribute_highlight = 0x70;
constexpr uint16_t attribute_separator = 0x17;
constexpr uint16_t attribute_message = 0x74;
constexpr uint16_t attribute_box = 0x02;
constexpr uint16_t attribute_field = 0x71;

constexpr int16_t message_row = 24;
// The screen's last column, where writing along a row stops at the latest.
constexpr int16_t screen_last_column = 79;
constexpr int16_t prompt_row = 23;
// A row or column worked out from others (a base and an offset): every place on the screen fits 16 bits.
constexpr int16_t screen_place(int value) { return static_cast<int16_t>(value); }

// Writes `text` (code page 437 bytes) from (row, column) along the row, or down the column when
// `vertical` is not 0, in `attribute`, no further than `last`; returns where writing stopped.
int16_t put_text(const char* text, int16_t row, int16_t column, int16_t vertical, uint16_t attribute, int16_t last);
// The common case: along the row, as far as the screen's last column.
inline int16_t put_text(const char* text, int16_t row, int16_t column, uint16_t attribute) {
    return put_text(text, row, column, 0, attribute, screen_last_column);
}

// Picks the display buffer from the BIOS data word of the CRT controller; direct mode.
void select_display();
// The welcome screen's switches: F5 direct/BIOS, F6 colour/Hercules buffer.
void toggle_direct_video();
void toggle_video_buffer();
