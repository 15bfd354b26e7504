// The box that explains a screen the first time it is used in a run.
#pragma once

#include <cstdint>

struct HelpBox {
    int16_t top, left, bottom, right;  // the frame's own rows and columns
    int16_t text_row, text_column;     // where the first line is written
    const char* const* lines;          // code page 437 texts, one a row
    int16_t line_count;
};

// Draws the box (double lines, box attribute) with its lines and waits for a key, unless `shown` says it
// was shown already in this run; sets `shown`. The caller draws its screen again afterwards.
void show_help_once(const HelpBox& box, bool& shown);
