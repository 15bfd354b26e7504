// Help: help.txt in a window, fifteen lines at a time, opened at the section of the function last entered.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"

// The line the viewer opens at for each function: the heading of its section ("DIET:", "MENU:",
// "RECIPE:", "TABLES:" at the start of a line underlined with '='), the line the section stands on in
// the shipped manual when the text has no such heading; 0 for any other function.
int16_t help_first_line(MainChoice function, const char* const* lines, int16_t count);

// Opens at the section of `function`, the MainChoice last entered (-1 for none), and ends switch_to it, so
// that the main menu starts that function again (back when no function was entered yet).
ScreenEnd help_viewer(MainChoice function);

// The pager: `rows` lines of `width` from `first`, at (top_row, left_column); returns on ESC.
void show_help_pages(int16_t top_row, int16_t left_column, int16_t width, int16_t rows, const char* const* lines,
                     int16_t first, int16_t count);
