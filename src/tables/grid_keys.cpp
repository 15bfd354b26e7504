// The grid's moves: each key's step, round the ends.
#include "tables/grid_keys.h"

#include "screen/grid_step.h"
#include "screen/keys.h"

bool grid_move_on_key(int key, int16_t& row, int16_t& column, int16_t last_row, int16_t last_column) {
    switch (key) {
        // Past the last cell the first follows, and before the first the last.
        case key_tab:
        case key_shift_tab:
        case key_down:
        case key_up: {
            bool forwards = key == key_tab || key == key_down;
            if (!grid_step(row, column, last_row, last_column, key == key_tab || key == key_shift_tab, forwards)) {
                row = forwards ? 0 : last_row;
                column = forwards ? 0 : last_column;
            }
            return true;
        }
        case key_ctrl_home:
            row = 0;
            column = 0;
            return true;
        case key_ctrl_end:
            row = last_row;
            column = last_column;
            return true;
        default: return false;
    }
}
