// Shared set-up of the screen layer's tests: a fresh machine and the display state as at start-up.
#pragma once

#include <cstdint>

#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/video.h"

// A fresh colour (or monochrome) machine, the buffer picked from it and direct writing on.
inline void screen_fresh(bool monochrome = false) {
    headless_reset(monochrome);
    select_display();
}

// A cell of any text buffer: character byte, then attribute byte.
inline const uint8_t* buffer_cell(uint16_t segment, int row, int column) {
    return pc_text_buffer(segment) + (row * screen_columns + column) * 2;
}
