// The word index: the words of every food name of items.asc, with their singulars, split once and kept,
// so that a word search weighs numbers instead of splitting and comparing every name again. Each
// record keeps the name it was prepared from; every search compares it with the table as it is and
// prepares again only the records whose name differs, so a change made by this program or by another
// is seen at the next search. A table of another file (device, inode) or size is prepared whole again.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/food_words.h"

// One distinct word of the names: its text and the number of its singular.
struct IndexedWord {
    char text[food_word_length];
    uint32_t singular;
};

// One record's name as the search weighs it.
struct PreparedName {
    char name[item_name_length];  // the name it was prepared from, as the record held it
    bool prepared;
    bool free;       // a free record ("~~~~"), never found
    bool branded;    // a restaurant's or a brand's food (word_search_marks.h)
    uint8_t count;   // words of the name
    uint8_t heads;   // of them, the words before the first comma: the food's own name
    uint32_t words[item_name_length];  // numbers in IndexedWord order
};

struct WordIndex {
    // What the table was when it was last prepared whole.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::vector<char> table;  // the table's bytes as the last search read them
    std::vector<PreparedName> records;
    std::vector<IndexedWord> words;
    std::unordered_map<std::string, uint32_t> word_numbers;
    std::unordered_map<std::string, uint32_t> singular_numbers;
};

constexpr uint32_t no_indexed_word = UINT32_MAX;

// Reads the open table `file` into `index.table` and brings the prepared records up to date with it;
// false when the file cannot be read.
bool update_word_index(WordIndex& index, FILE* file);
// The number of the word `text`, or of the singular `text`; no_indexed_word when no name holds it.
uint32_t indexed_word_number(const WordIndex& index, const char* text);
uint32_t indexed_singular_number(const WordIndex& index, const char* singular);
// Forgets everything prepared: the next update prepares the whole table.
void clear_word_index(WordIndex& index);
