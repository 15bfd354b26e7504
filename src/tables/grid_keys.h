// The keys that move the current cell of a table editor's grid, as the allocation tables and the exchange
// values screen take them.
#pragma once

#include <cstdint>

// For TAB, SHIFT TAB, Down and Up (round from the last cell to the first and back), CTRL HOME and CTRL END:
// (row, column) moved and true; false for any other key, the cell as it was.
bool grid_move_on_key(int key, int16_t& row, int16_t& column, int16_t last_row, int16_t last_column);
