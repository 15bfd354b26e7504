// The word search: the foods whose names hold the words of a text, in any order, best first. A typed word
// is held by a word of the name that begins with it, or that is it in the singular or the plural, or
// one of its forms in the words file (a line that holds the word), singular and plural alike; a form of
// several words ("HALF & HALF") is held by those words standing together in the name.
#pragma once

#include <cstdint>

#include "fooditems/word_search_index.h"

constexpr int search_word_capacity = 8;  // the words of a text that are searched; the rest are not read

// The foods of the table's open items.asc, by their index positions, whose names hold every word of
// `words`, or all but one of two or more words, best first, at most `capacity` of them into `found`;
// returns how many (0 when the file is not open or the index cannot be loaded). The table's word index
// holds the names prepared by earlier searches and is brought up to date with the table first. Best is: more words
// held; then a generic food before a restaurant's or a brand's (EGG,SCRMBLD before SCRAMBLED EGGS,MCD;
// word_search_marks.h); then more of the words as typed rather than by another form; then fewer other
// words in the food's own name, the words before its first comma (STRAWBERRY,RAW before
// STRAWBERRY SUNDAE and ICE CREAM,STRAWB); then the index order, which puts the plain and usual form
// first.
struct FoodTable;
int16_t word_search(FoodTable& table, const char* words, int16_t* found, int16_t capacity);
