// The menu file: a block for each column in use, with the column, its last line and each line's name and quantity.
#pragma once

#include <cstdint>
#include <string>

#include "fooditems/meal_entry.h"
#include "plan/entry_blocks.h"
#include "platform/dos_files.h"

// A menu file's lines as the file holds them: for each column its last line (-1 when the file has no
// block for it) and each line's name and quantity.
struct MenuFileLines {
    int16_t last_line[entry_columns];
    char names[entry_columns][line_limit][sizeof(MealEntry::name)];
    int16_t quantities[entry_columns][line_limit];  // held to 0 and above as read
    int16_t quantities_held;                         // how many the file held below 0
};
// Reads the first `count` bytes of a menu file. A value the file ends inside keeps the bytes it got, the
// rest of it 0, as memory cleared before would.
void menu_file_lines(const uint8_t* bytes, int count, MenuFileLines& lines);

// The Menu document's row of the document kinds: `document` is a Menu.
void menu_file_write(DosSafeFile* file, const void* document);
// Takes the first `count` bytes of a menu file into the lines, which were cleared before.
void menu_file_read(const uint8_t* bytes, int count, void* document);
// Looks every line read up again in the food table; the message for foods not found, or nullptr.
std::string menu_file_rebuild(void* document);
