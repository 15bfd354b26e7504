// The BIOS video services: cursor shape, cursor position, scrolling a window, writing a character at the cursor.
#include "platform/pc_state.h"

namespace {

uint8_t high_byte(uint16_t word) { return static_cast<uint8_t>(word >> 8); }
uint8_t low_byte(uint16_t word) { return static_cast<uint8_t>(word & 0xFF); }

// The BIOS writes into the buffer that the adapter shows.
uint8_t* displayed_buffer() { return pc_text_buffer(pc_displayed_segment()); }

// Scrolls rows top..bottom, columns left..right up by `lines`; 0 lines (or more than the window) clears it.
void scroll_up(int lines, uint8_t attribute, int top, int left, int bottom, int right) {
    if (bottom >= screen_rows) bottom = screen_rows - 1;
    if (right >= screen_columns) right = screen_columns - 1;
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    if (lines == 0 || lines > height) lines = height;
    uint8_t* buffer = displayed_buffer();
    for (int row = top; row <= bottom; ++row) {
        int source = row + lines;
        for (int column = left; column <= right; ++column) {
            uint8_t* cell = buffer + (row * screen_columns + column) * 2;
            if (source <= bottom) {
                const uint8_t* from = buffer + (source * screen_columns + column) * 2;
                cell[0] = from[0];
                cell[1] = from[1];
            } else {
                cell[0] = ' ';
                cell[1] = attribute;
            }
        }
    }
}

// Writes `count` copies of a character and attribute from the cursor on; the cursor does not move.
void write_character(uint8_t character, uint8_t attribute, uint16_t count) {
    int cell = pc.cursor.row * screen_columns + pc.cursor.column;
    uint8_t* buffer = displayed_buffer();
    for (uint16_t i = 0; i < count && cell < screen_rows * screen_columns; ++i, ++cell) {
        buffer[cell * 2] = character;
        buffer[cell * 2 + 1] = attribute;
    }
}

}  // namespace

void bios_video_service(Registers& regs) {
    switch (high_byte(regs.ax)) {
    case video_set_cursor_shape:
        pc.cursor.start_line = high_byte(regs.cx);
        pc.cursor.end_line = low_byte(regs.cx);
        break;
    case video_set_cursor_position:
        // Rows and columns off the screen are kept as given; nothing is drawn there.
        pc.cursor.row = high_byte(regs.dx);
        pc.cursor.column = low_byte(regs.dx);
        break;
    case video_read_cursor:
        regs.dx = static_cast<uint16_t>(pc.cursor.row << 8 | pc.cursor.column);
        regs.cx = static_cast<uint16_t>(pc.cursor.start_line << 8 | pc.cursor.end_line);
        break;
    case video_scroll_up:
        scroll_up(low_byte(regs.ax), high_byte(regs.bx), high_byte(regs.cx), low_byte(regs.cx),
                  high_byte(regs.dx), low_byte(regs.dx));
        break;
    case video_write_character:
        if (pc.cursor.row < screen_rows && pc.cursor.column < screen_columns)
            write_character(low_byte(regs.ax), low_byte(regs.bx), regs.cx);
        break;
    default:
        break;
    }
}

CursorState pc_cursor() { return pc.cursor; }

bool pc_cursor_visible() { return (pc.cursor.start_line & cursor_hidden_bit) == 0; }
