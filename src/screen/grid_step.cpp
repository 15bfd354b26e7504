// One step through a grid of fields.
#include "screen/grid_step.h"

// Steps through the grid by binding references to the coordinate that moves and the one that
// carries, so one wrap rule serves both directions of travel.
bool grid_step(int16_t& row, int16_t& column, int16_t last_row, int16_t last_column, bool along_row, bool forwards) {
    int16_t& inner = along_row ? column : row;
    int16_t& outer = along_row ? row : column;
    int16_t inner_last = along_row ? last_column : last_row;
    int16_t outer_last = along_row ? last_row : last_column;
    if (forwards) {
        if (inner < inner_last) {
            ++inner;
        } else if (outer < outer_last) {
            inner = 0;
            ++outer;
        } else {
            return false;
        }
    } else {
        if (inner > 0) {
            --inner;
        } else if (outer > 0) {
            // Stepping back enters the previous line at its far end: with last_column 3, (1, 0)
            // goes to (0, 3).
            inner = inner_last;
            --outer;
        } else {
            return false;
        }
    }
    return true;
}
