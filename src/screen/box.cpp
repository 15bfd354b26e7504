// Pop-up furniture: the prompt and message lines, framed boxes, and the cells saved under a box.
#include "screen/box.h"

#include <cstdio>

#include "platform/pc.h"
#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/video.h"

namespace {

// Draws framed boxes and message text, and keeps the screen cells a box covers so they can be put
// back. Opening a pop-up saves the cells, fills the area and then draws the frame; closing it
// copies the saved cells back. The caller owns the save buffer and must keep it unchanged until
// then. The slot values index the string tables in box_part, so both must stay in the same order.
enum BoxSlot { box_horizontal, box_vertical, box_top_left, box_bottom_left, box_top_right, box_bottom_right };

// The line strings are as long as a side may be: 78 cells across, 22 rows down.
const char* box_part(int16_t style, BoxSlot slot) {
    static const char* const single_line[6] = {
        "──────────────────────────────────────────────────────────────────────────────",
        "││││││││││││││││││││││", "┌", "└", "┐", "┘"};
    static const char* const double_line[6] = {
        "══════════════════════════════════════════════════════════════════════════════",
        "║║║║║║║║║║║║║║║║║║║║║║", "╔", "╚", "╗", "╝"};
    // Style 0 gives single lines; any other value gives double lines.
    return cp437(style == 0 ? single_line[slot] : double_line[slot]);
}

// The cells a pop-up covers are those the user sees: the BIOS services and the fills write the shown
// buffer, so that is the one saved and put back.
uint8_t* box_shown_cells() { return pc_text_buffer(pc_displayed_segment()); }

bool box_cell_on_screen(int row, int column) {
    return row >= 0 && row < screen_rows && column >= 0 && column < screen_columns;
}

}  // namespace

void clear_message_line() {
    fill_rect(message_row, 0, message_row, screen_last_column, attribute_message);
}

void clear_prompt_line() {
    fill_rect(prompt_row, 0, prompt_row, screen_last_column, attribute_message);
}

void draw_box(int16_t style, int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute) {
    const int16_t inner_right = static_cast<int16_t>(right - 1);
    const int16_t inner_bottom = static_cast<int16_t>(bottom - 1);
    const int16_t after_left = static_cast<int16_t>(left + 1);
    const int16_t below_top = static_cast<int16_t>(top + 1);
    put_text(box_part(style, box_top_left), top, left, 0, attribute, screen_last_column);
    // The side string is longer than most boxes need and is cut by the last argument: with left 10
    // and right 20 it fills columns 11 to 19, leaving the corners alone.
    put_text(box_part(style, box_horizontal), top, after_left, 0, attribute, inner_right);
    put_text(box_part(style, box_top_right), top, right, 0, attribute, screen_last_column);
    // With 1 as the direction the text runs downwards, so the limit is now a row, the one above
    // the bottom corner.
    put_text(box_part(style, box_vertical), below_top, right, 1, attribute, inner_bottom);
    put_text(box_part(style, box_bottom_right), bottom, right, 0, attribute, screen_last_column);
    put_text(box_part(style, box_horizontal), bottom, after_left, 0, attribute, inner_right);
    put_text(box_part(style, box_bottom_left), bottom, left, 0, attribute, screen_last_column);
    put_text(box_part(style, box_vertical), below_top, left, 1, attribute, inner_bottom);
}

void open_pop_up(const PopUp& pop_up, uint8_t* under) {
    const ScreenRect& box = pop_up.box;
    // The save must come before the fill, or the buffer would hold the blank box. The saved area
    // has to cover the whole box, since closing restores nothing outside it.
    save_rect(pop_up.under, under);
    fill_rect(box.top, box.left, box.bottom, box.right, attribute_box);
    draw_box(pop_up.style, box.top, box.left, box.bottom, box.right, attribute_box);
}

void close_pop_up(const PopUp& pop_up, const uint8_t* under) { restore_rect(pop_up.under, under); }

void open_side_box(uint8_t* saved) {
    save_rect(side_box_saved, saved);
    // The fill starts at the saved area's left column rather than at the frame's, and stops one
    // column short of the right side, which draw_box then writes.
    fill_rect(side_box.top, side_box_saved.left, side_box.bottom, side_box.right - 1, attribute_box);
    draw_box(1, side_box.top, side_box.left, side_box.bottom, side_box.right, attribute_box);
}

// Cells of the rectangle that lie off the screen keep their places in the buffer but are not copied.
void save_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint8_t* buffer) {
    // The buffer needs two bytes for each cell of the rectangle, on screen or not: 2 rows of 3
    // columns take 12 bytes.
    const uint8_t* cells = box_shown_cells();
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column, buffer += 2) {
            // Without a text buffer nothing is copied, and the caller's bytes stay as they were.
            if (cells == nullptr || !box_cell_on_screen(row, column)) continue;
            // Cells lie row after row, two bytes each, character then attribute: on an 80-column
            // screen row 2, column 5 starts at byte (2 * 80 + 5) * 2 = 330.
            const uint8_t* cell = cells + (row * screen_columns + column) * 2;
            buffer[0] = cell[0];
            buffer[1] = cell[1];
        }
}

void restore_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, const uint8_t* buffer) {
    // The shown buffer is looked up anew here, so the cells go to the one displayed now. The
    // rectangle must be the one used for saving, because the bytes carry no positions and another
    // width would shift the rows.
    uint8_t* cells = box_shown_cells();
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column, buffer += 2) {
            if (cells == nullptr || !box_cell_on_screen(row, column)) continue;
            uint8_t* cell = cells + (row * screen_columns + column) * 2;
            cell[0] = buffer[0];
            cell[1] = buffer[1];
        }
}

int16_t show_message(const char* text) {
    clear_message_line();
    return put_text(text, message_row, 1, attribute_message);
}

int16_t show_message(const char* text, const char* more) {
    int16_t end = show_message(text);
    return put_text(more, message_row, end, attribute_message);
}

namespace {

// The message that stands past the next screen drawn. One a process, as the message line it is shown on.
char pending_message[81] = "";

}  // namespace

void show_lasting_message(const char* text, const char* more) {
    show_message(text, more);
    std::snprintf(pending_message, sizeof pending_message, "%s%s", text, more);
}

void show_pending_message() {
    if (!pending_message[0]) return;
    show_message(pending_message);
    pending_message[0] = 0;
}
