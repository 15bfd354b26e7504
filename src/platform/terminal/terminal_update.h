// The bytes that take a terminal from the cells it shows to the cells it should show: only the cells that
// changed, each cursor movement the shortest the terminal offers, the attributes left set from one update
// to the next. Pure code over the terminal's sequences, tested without a terminal.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pc.h"
#include "platform/terminal/terminal_palette.h"

// The bytes of one code page 437 character on the terminal.
struct GlyphBytes {
    char bytes[4];
    uint8_t length;
    bool alternate;  // a character of the terminal's line drawing set
};

// Fills in the parameters of a sequence: the terminal database's formatting, or a stand-in in tests.
using FormatSequence = std::string (*)(const std::string& sequence, int first, int second);

// The movements with a parameter, each formatted the first time it is needed and kept: choosing the
// shortest movement weighs several of them for every run of changed cells.
enum MoveKind { move_to_column, move_to_row, move_right_by, move_left_by, move_up_by, move_down_by, move_kinds };
struct FormattedMoves {
    std::string to_cell[screen_rows * screen_columns];  // by row * screen_columns + column
    bool to_cell_filled[screen_rows * screen_columns] = {};
    std::string by_kind[move_kinds][screen_columns + 1];  // by the column, the row or the count
    bool by_kind_filled[move_kinds][screen_columns + 1] = {};
};

// What the terminal offers, read once when it is taken. An empty sequence is one the terminal lacks.
struct TerminalSequences {
    std::string reset;  // every attribute off, the line drawing set too
    std::string bold, reverse, underline;
    std::string alternate_on, alternate_off;
    std::string carriage_return, left, right, up;                   // one cell or row
    std::string move_to, to_column, to_row;                         // absolute: row and column, column, row
    std::string right_by, left_by, up_by, down_by;                  // relative, by a count
    std::string foreground[256], background[256];                   // the colours in use
    std::string hide_cursor, show_cursor, very_visible_cursor;
    std::string clear;
    std::string erase_to_end;  // clears the rest of the row as a blank of the current look would; empty when not to be used
    bool move_keeps_attributes;  // the cursor may move with attributes set
    bool wraps_at_last_column;   // a character after the last column goes on at the next row
    bool last_cell_scrolls;      // writing the last cell of the screen scrolls it (wrap at once)
    std::string insert_blank;    // opens a blank cell at the cursor, moving the rest of the row right
    FormatSequence format;
    CellLook looks[256];     // by PC attribute
    GlyphBytes glyphs[256];  // by code page 437 character
    mutable FormattedMoves moves;  // what the movements above gave; forgotten when they are set again
};

// Forgets the formatted movements (the movement sequences or the formatting changed).
void terminal_update_forget_moves(TerminalSequences& sequences);

// What the terminal is doing now, as far as it is known.
struct TerminalPen {
    bool look_known;
    CellLook look;
    bool alternate;
    bool position_known;
    int row, column;  // column may be one past the last: the terminal waits to wrap
};

// A pen that knows nothing of the terminal.
inline TerminalPen terminal_pen_unknown() {
    TerminalPen pen{};
    pen.look = CellLook{-1, -1, false, false, false, false};
    return pen;
}

// Appends to `out` what draws `cells` (the PC text buffer, 80 x 25 character and attribute pairs) where
// they differ from `shown` (every cell when `shown` is null), and keeps `pen` up to date.
void terminal_update_cells(std::string& out, TerminalPen& pen, const TerminalSequences& sequences,
                           const uint8_t* shown, const uint8_t* cells);
// Appends a clear of the screen in the background most blanks of `cells` have (the terminal's own when
// none has one), for a terminal that erases in the current background colour, and fills `shown` with what
// the terminal shows after it: `cells` where the clear gave them, a cell that differs elsewhere.
void terminal_update_clear(std::string& out, TerminalPen& pen, const TerminalSequences& sequences,
                           const uint8_t* cells, uint8_t* shown);
// Appends the movement of the cursor to `row`, `column` (nothing when it is there already).
void terminal_update_move(std::string& out, TerminalPen& pen, const TerminalSequences& sequences, int row,
                          int column);
// Appends the return of every attribute to the terminal's normal, when any is set.
void terminal_update_reset(std::string& out, TerminalPen& pen, const TerminalSequences& sequences);
