// Moving the editor's cursor through the food table: the page's place in the index, the shown lines and the cursor row.
#pragma once

#include <cstdint>

#include "tables/item_page.h"

// What a move asks of the editing loop.
struct PageMove {
    bool read_page;       // the page is to be written (when changed) and read at its new place
    bool line_left;       // the line the cursor was on counts as left
    bool all_rows;        // every screen row is to be shown again
    const char* message;  // for the message line, or nullptr
};

// Makes the index `position` the current line with the cursor on screen row `wanted_row` where it can
// be, the page starting at `wanted_start` where that keeps the position on it (both held to the table).
void place_page(ItemEditor& editor, int16_t wanted_start, int16_t position, int16_t wanted_row);
// Holds screen_top and cursor_row to the lines the page holds.
void keep_cursor_on_page(ItemEditor& editor);

PageMove move_up(ItemEditor& editor);                // up arrow
PageMove move_down(ItemEditor& editor);              // down arrow
PageMove move_page_up(ItemEditor& editor);           // PgUp
PageMove move_page_down(ItemEditor& editor);         // PgDn
PageMove move_first_row(ItemEditor& editor);         // CTRL PgUp
PageMove move_last_row(ItemEditor& editor);          // CTRL PgDn
PageMove move_table_start(ItemEditor& editor);       // CTRL Home
PageMove move_last_food(ItemEditor& editor);         // CTRL End: the last food before the free records
PageMove move_to_free_records(ItemEditor& editor);   // F6: the last foods and the free records below them
PageMove move_to_found(ItemEditor& editor, int16_t position);  // F8: the cursor on the entry found
