// The menu file: a block for each column in use, with the column, its last line and each line's name and quantity.
#pragma once

#include <cstdint>

#include "platform/dos_files.h"

void menu_file_write(DosSafeFile* file);
// Takes the first `count` bytes of a menu file into the lines, which were cleared before.
void menu_file_read(const uint8_t* bytes, int count);
// Looks every line read up again in the food table; the message for foods not found, or nullptr.
const char* menu_file_rebuild();
