// The recipe file (NAME.rc): the servings text, the last line, and each line's name and quantity.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos_files.h"

// Bytes of the file: 3 of servings text, 2 of last line, and 22 a line.
constexpr int recipe_file_head_bytes = 5;
constexpr int recipe_file_line_bytes = 22;

// Writes the recipe as the file holds it; a failed write is remembered by the file.
// The Recipe document's row of the document kinds: `document` is a Recipe.
void recipe_file_write(DosSafeFile* file, const void* document);
// Takes the first `count` bytes of a recipe file into the recipe, which was reset before. Reading
// stops where the file ends; servings outside 1 to 99 become 1, a last line outside 0 to 49 ends it.
void recipe_file_read(const uint8_t* bytes, int count, void* document);
// Looks every line of a loaded recipe up in the food table again: a food found gives the line its
// current values and the saved quantity, one not found keeps its name and quantity with zero values
// (so it counts nothing). Then the totals are computed.
std::string recipe_file_rebuild(void* document);
