// Moving the current cell of a grid of fields: TAB and SHIFT TAB along the rows, Down and Up down the columns.
#pragma once

#include <cstdint>

// Moves (row, column) one cell on: along the row when `along_row` (into the next or previous row at its
// ends), else down the column (into the next or previous column). Returns false, with the cell left as it
// was, when the move would pass the first or the last cell.
bool grid_step(int16_t& row, int16_t& column, int16_t last_row, int16_t last_column, bool along_row, bool forwards);
