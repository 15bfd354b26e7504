// The movement keys of the line grid: where top and row land, and when lines are added.
#include "lines/line_grid.h"

#include <gtest/gtest.h>

#include "screen/keys.h"

namespace {

// A line's index is top plus row. The grid shows seven rows, 0 to 6, of at most fifty lines, 0 to
// 49, so 43 is the largest top that still fills the page.
TEST(LineGrid, MovementKeys) {
    struct Case {
        const char* what;
        // A place is written as top, row, column. The column must come through every key
        // unchanged, which the cases with column 1 check.
        GridPlace before;
        // This is the index of the last line, not a count: 5 means six lines. Only Down on the
        // last line raises it, as from 9 to 10 when place {3, 6} becomes {4, 6}.
        int16_t last_before;
        int16_t key;
        GridPlace after;
        int16_t last_after;
        int16_t result;
    } cases[] = {
        {"Up within the page", {0, 3, 1}, 5, key_up, {0, 2, 1}, 5, grid_moved},
        {"Up at the first row scrolls", {4, 0, 0}, 20, key_up, {3, 0, 0}, 20, grid_moved},
        {"Up on line 0", {0, 0, 0}, 5, key_up, {0, 0, 0}, 5, grid_at_top},
        {"Down within the lines", {0, 1, 0}, 5, key_down, {0, 2, 0}, 5, grid_moved},
        {"Down on the last line adds one", {0, 5, 0}, 5, key_down, {0, 6, 0}, 6, grid_moved},
        {"Down at the last row scrolls and adds", {3, 6, 1}, 9, key_down, {4, 6, 1}, 10, grid_moved},
        {"Down on line 49 is refused", {43, 6, 0}, 49, key_down, {43, 6, 0}, 49, grid_full},
        {"PgUp", {10, 2, 0}, 30, key_page_up, {4, 2, 0}, 30, grid_moved},
        {"PgUp past the top", {3, 4, 0}, 30, key_page_up, {0, 0, 0}, 30, grid_moved},
        {"PgDn", {0, 2, 0}, 30, key_page_down, {6, 2, 0}, 30, grid_moved},
        {"PgDn beyond the end shows the last seven", {0, 3, 0}, 8, key_page_down, {2, 6, 0}, 8, grid_moved},
        {"PgDn in a short meal", {0, 1, 0}, 3, key_page_down, {0, 3, 0}, 3, grid_moved},
        {"PgDn after Ctrl PgUp on line 49 stays on the 50 lines", {43, 0, 0}, 49, key_page_down, {43, 0, 0}, 49,
         grid_moved},
        {"PgDn near the last page", {40, 5, 0}, 49, key_page_down, {43, 5, 0}, 49, grid_moved},
        {"Ctrl End", {0, 0, 1}, 20, key_ctrl_end, {14, 6, 1}, 20, grid_moved},
        {"Ctrl End in a short meal", {0, 0, 0}, 2, key_ctrl_end, {0, 2, 0}, 2, grid_moved},
        {"Ctrl PgDn", {5, 0, 0}, 20, key_ctrl_page_down, {5, 6, 0}, 20, grid_moved},
        {"Ctrl PgDn stops at the last line", {5, 0, 0}, 8, key_ctrl_page_down, {5, 3, 0}, 8, grid_moved},
        {"Ctrl Home", {12, 3, 1}, 20, key_ctrl_home, {0, 0, 1}, 20, grid_moved},
        {"Ctrl PgUp", {12, 3, 1}, 20, key_ctrl_page_up, {12, 0, 1}, 20, grid_moved},
        {"not a movement key", {1, 1, 1}, 5, key_f7, {1, 1, 1}, 5, grid_not_a_move},
    };
    for (const Case& c : cases) {
        // The place and the last line are copied because grid_move changes both, and the table has
        // to keep its starting values.
        GridPlace place = c.before;
        int16_t last = c.last_before;
        EXPECT_EQ(grid_move(place, c.key, last), c.result) << c.what;
        EXPECT_EQ(place.top, c.after.top) << c.what;
        EXPECT_EQ(place.row, c.after.row) << c.what;
        EXPECT_EQ(place.column, c.after.column) << c.what;
        EXPECT_EQ(last, c.last_after) << c.what;
    }
}

}  // namespace
