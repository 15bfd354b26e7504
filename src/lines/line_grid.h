// Moving through a column of up to 50 lines shown seven at a time: top, row and the keys that move them.
#pragma once

#include <cstdint>

#include "plan/line_limit.h"

constexpr int16_t grid_last_top = line_limit - 7;  // 43: the page of the last seven lines

struct GridPlace {
    int16_t top;     // first line shown, 0 to 43
    int16_t row;     // row of the current line, 0 to 6
    int16_t column;  // 0 the name, 1 the quantity
};

// The line the place is on: its top line and its row together.
inline int16_t grid_place_line(const GridPlace& place) { return static_cast<int16_t>(place.top + place.row); }

// What a movement key did.
constexpr int16_t grid_not_a_move = -1;
constexpr int16_t grid_moved = 0;
constexpr int16_t grid_at_top = 1;  // Up on the first line: nothing moved
constexpr int16_t grid_full = 2;    // Down past the 50th line: the last line stays current

// Acts on a movement key (Up, Down, PgUp, PgDn, Ctrl End, Ctrl PgDn, Ctrl Home, Ctrl PgUp, as
// edit_field returns them); Down past `last` adds a line to it. grid_not_a_move for any other key.
int16_t grid_move(GridPlace& place, int key, int16_t& last);
