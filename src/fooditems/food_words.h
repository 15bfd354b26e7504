// The words of food names as the word search reads them: a text split into words, and the words file
// words.txt in memory, each of its lines a word and its other forms.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* words_file_name = "words.txt";

constexpr int food_word_length = 24;    // a word and its NUL; a longer word is cut, and then meets no name
constexpr int words_line_length = 120;  // characters of a words file line, its line end left out
constexpr int word_form_length = 48;    // a form's words joined by single blanks, and a NUL
constexpr int word_form_capacity = 2000;
// A words file larger than this is refused by its size, unread: the forms the table holds with comment
// lines around them come to a small part of it.
constexpr long words_file_size_limit = 1024L * 1024;

// Splits `text` into its words, in upper case: runs of letters, digits and % (an apostrophe inside a
// word dropped), & a word of its own, a / kept at the end of the word before it ("W/SKIN" is W/ and
// SKIN); everything else only parts words. Returns how many, at most `capacity`.
int split_food_words(const char* text, char (*words)[food_word_length], int capacity);
// The word with a plural ending taken off (BERRIES BERRY, TOMATOES TOMATO, BEANS BEAN; GLASS stays).
void singular_word(const char* word, char* singular);

// One form of a words file line, its words joined by single blanks ("FAT FREE", "W/"), and the line.
struct WordForm {
    char words[word_form_length];
    int16_t line;
};

enum WordsFileState {
    words_file_not_read,
    words_file_read,
    words_file_missing,
    words_file_damaged,    // fault_line says where; no form of the file is kept
    words_file_too_large,  // over words_file_size_limit; not read, no form kept
};

// words.txt as read last. One a process, as the food table it goes with: the word search reads it.
struct WordsFile {
    WordForm forms[word_form_capacity];
    int16_t count = 0;
    WordsFileState state = words_file_not_read;
    int32_t fault_line = 0;
};
extern WordsFile words_file;

// Reads words.txt of the current directory. A line is a word's forms separated by commas; empty lines
// and lines beginning with # are passed over. A line too long, with a control character, with a form
// of no word or too many, or of fewer than two forms, or more forms than the table holds, damages the
// file; reading stops at the first line too long or holding a NUL. A file over words_file_size_limit
// is refused by its size. A missing, damaged or too large file leaves no forms, so that words are
// found by their beginnings only.
WordsFileState load_words_file();
// The message for a file that is missing, damaged or too large, of at most 79 characters; empty when it was read.
void words_file_message(char* text, size_t size);
