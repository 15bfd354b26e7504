// The word search box (SHIFT F8 on the Menu and Recipe lines and at the item editor's Locate): words
// typed in any order, the foods whose names hold them listed with their measure and calories, one
// chosen.
#pragma once

#include <cstdint>

// `name` is the caller's item text (at least 20 bytes), the words the box starts with; on a choice it
// receives the chosen name (19 characters as read) and the chosen index position is returned, for
// find_item. -1 on ESC, and `name` is left as it was.
int16_t word_search_box(char* name);

// Reads words.txt and, when it is missing or damaged, says so on the message line.
void load_words_for_search();
