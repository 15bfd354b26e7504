// A food's name as the table abbreviates it, spelt out for a client by the words file: "EGG,WHL,HARD-BLD"
// reads "Egg, whole, hard boiled".
#pragma once

#include <string>

#include "fooditems/food_words.h"

// `name`'s parts (between its commas) each in lower case, a word or run of words that a line of `words`
// holds as a shorter form put as that line's first form, the parts joined by ", " and the first letter
// a capital. Without forms, the name's words as they are, in lower case.
std::string spelt_out_name(const WordsFile& words, const char* name);
