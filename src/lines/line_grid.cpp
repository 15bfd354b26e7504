// The movement keys of a line grid.
#include "lines/line_grid.h"

#include "screen/keys.h"

namespace {

// The page that ends with the last line, the cursor on it.
void grid_to_last_page(GridPlace& place, int16_t last) {
    // The last page runs from last - 6 to last: with last 49, top is 43 and row 6. With last 3,
    // top comes out as -3, so the page starts at 0 and the cursor goes to row 3.
    place.top = static_cast<int16_t>(last - 6);
    place.row = 6;
    if (place.top < 0) {
        place.top = 0;
        place.row = last;
    }
}

}  // namespace

int16_t grid_move(GridPlace& place, int key, int16_t& last) {
    switch (key) {
        case key_up:
            if (place.row > 0) {
                --place.row;
            } else if (place.top > 0) {
                --place.top;
            } else {
                return grid_at_top;
            }
            return grid_moved;
        case key_down:
            if (place.row < 6)
                ++place.row;
            else
                ++place.top;
            if (grid_place_line(place) > last) {
                ++last;
                if (last >= line_limit) {
                    last = line_limit - 1;
                    place.top = grid_last_top;
                    place.row = 6;
                    return grid_full;
                }
            }
            return grid_moved;
        case key_page_up:
            place.top = static_cast<int16_t>(place.top - 6);
            if (place.top < 0) {
                place.top = 0;
                place.row = 0;
            }
            return grid_moved;
        case key_page_down:
            // Never a page beyond the 50 lines, whatever line the cursor is on.
            place.top = static_cast<int16_t>(place.top + 6);
            if (place.top > grid_last_top) place.top = grid_last_top;
            if (grid_place_line(place) > last) grid_to_last_page(place, last);
            return grid_moved;
        case key_ctrl_end:
            grid_to_last_page(place, last);
            return grid_moved;
        case key_ctrl_page_down:
            place.row = static_cast<int16_t>(last - place.top < 6 ? last - place.top : 6);
            if (place.row < 0) place.row = 0;
            return grid_moved;
        case key_ctrl_home:
            place.top = 0;
            place.row = 0;
            return grid_moved;
        case key_ctrl_page_up:
            place.row = 0;
            return grid_moved;
        default:
            return grid_not_a_move;
    }
}
