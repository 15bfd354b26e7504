// Pop-up furniture: the prompt and message lines, framed boxes, saving and restoring the cells under a box.
#pragma once

#include <cstdint>

#include "screen/video.h"

void clear_message_line();
void clear_prompt_line();

// Style 0 single lines, style 1 double lines; the edges are the frame's own rows and columns.
void draw_box(int16_t style, int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute);

// Copy the cells of a rectangle (inclusive) to and from a buffer of 2 bytes a cell.
void save_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint8_t* buffer);
void restore_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, const uint8_t* buffer);

// A rectangle of cells (inclusive) that a pop-up covers, and the bytes its saved cells take, so that a
// buffer is always sized from the rectangle it saves.
struct ScreenRect {
    int16_t top, left, bottom, right;
};
constexpr int rect_bytes(const ScreenRect& rect) { return (rect.bottom - rect.top + 1) * (rect.right - rect.left + 1) * 2; }
inline void save_rect(const ScreenRect& rect, uint8_t* buffer) { save_rect(rect.top, rect.left, rect.bottom, rect.right, buffer); }
inline void restore_rect(const ScreenRect& rect, const uint8_t* buffer) {
    restore_rect(rect.top, rect.left, rect.bottom, rect.right, buffer);
}

// A pop-up box: opening it saves the cells under it, fills its box and frames it in the box attribute;
// closing it puts the saved cells back.
struct PopUp {
    ScreenRect under;  // the cells saved, the box and possibly more round it
    ScreenRect box;
    int16_t style;     // draw_box's
};
constexpr PopUp pop_up(const ScreenRect& box, int16_t style) { return {box, box, style}; }
// A pop-up that saves the row above its box and the column to its left with the box.
constexpr PopUp pop_up_with_margin(const ScreenRect& box, int16_t style) {
    return {{static_cast<int16_t>(box.top - 1), static_cast<int16_t>(box.left - 1), box.bottom, box.right}, box, style};
}
// `under` takes rect_bytes(pop_up.under) bytes.
void open_pop_up(const PopUp& pop_up, uint8_t* under);
void close_pop_up(const PopUp& pop_up, const uint8_t* under);

// The box at the right of the screen that the similar-names and conversion pop-ups open: a double frame
// on rows 2-23, columns 50-79, with column 49 beside it cleared. The cells it covers, rows 1-23 from
// column 49, are saved to `saved` first (rect_bytes(side_box_saved) bytes) for restore_rect.
constexpr ScreenRect side_box_saved = {1, 49, 23, screen_last_column};
constexpr ScreenRect side_box = {2, 50, 23, screen_last_column};
void open_side_box(uint8_t* saved);

// Clears the message line and writes `text` there (row 24, column 1) in the message attribute, so that
// nothing of an earlier, longer message stays; returns put_text's result.
int16_t show_message(const char* text);
// The same with a message made of two pieces written one after the other ("Can't find " and a name).
int16_t show_message(const char* text, const char* more);
