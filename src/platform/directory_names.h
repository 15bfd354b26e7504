// The names of the regular files of the current directory that end in a given text, whatever their form.
#pragma once

#include <cstddef>

constexpr size_t directory_name_size = 64;

// Fills `names` with at most `max` of them, sorted, each cut to directory_name_size - 1 bytes; returns
// how many there are in all.
int directory_names_ending(const char* ending, char (*names)[directory_name_size], int max);
