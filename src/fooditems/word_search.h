// The word search: the foods whose names hold the words of a text, in any order, best first. A typed word
// is held by a word of the name that begins with it, or that is it in the singular or the plural, or
// one of its forms in the words file (a line that holds the word), singular and plural alike; a form of
// several words ("HALF & HALF") is held by those words standing together in the name.
#pragma once

#include <cstdint>

constexpr int search_word_capacity = 8;  // the words of a text that are searched; the rest are not read

// The name of the food at an index position: its 19 characters and a NUL into `name`; false when the
// position holds no food (a free record, or a record that cannot be read).
typedef bool (*SearchNameReader)(const void* source, int16_t position, char* name);

// The positions 0 to `last_position` whose names hold every word, or all but one of two or more words,
// best first, at most `capacity` of them into `found`; returns how many. Best is: more words held;
// then more of them as typed rather than by another form; then fewer other words in the food's own
// name, the words before its first comma (STRAWBERRY,RAW before STRAWBERRY SUNDAE and ICE CREAM,STRAWB);
// then the table's own order, which puts the plain and usual form first.
int16_t word_search_with(SearchNameReader read, const void* source, int16_t last_position, const char* words,
                         int16_t* found, int16_t capacity);
// The same over korvale's open items.asc (read once for the search) in the order of the index; 0 when
// the file is not open or the index cannot be loaded.
int16_t word_search(const char* words, int16_t* found, int16_t capacity);
