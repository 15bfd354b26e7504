// The BIOS call dispatcher and the services built on it: rectangle fills and the cursor.
#pragma once

#include <cstdint>

// Issues software interrupt `service` (0x10 to 0x1B; 0x1B issues 0x1A) with the registers loaded.
int16_t bios_call(int16_t service, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx);

// Clears the rectangle (inclusive) to blanks in `attribute`.
void fill_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute);

void hide_cursor();
void underline_cursor();
void insert_cursor();
void place_cursor(int16_t row, int16_t column);
