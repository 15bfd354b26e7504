// The bytes of a document file: little-endian words put into a buffer, and a reader that walks a file's
// bytes and takes what is left of them when the file ends early.
#pragma once

#include <cstdint>

// Puts `value` at `bytes` as two bytes, low byte first.
void put_document_word(uint8_t* bytes, int16_t value);

struct DocumentReader {
    const uint8_t* bytes;
    int count;
    int at;
};

// Takes up to `size` bytes into `destination`; false when the file ended before all of them.
bool read_document_bytes(DocumentReader& reader, void* destination, int size);
// Takes a word, low byte first; a word the file ends inside keeps the bytes it got over the rest of
// `value`, as memory would, and gives false.
bool read_document_word(DocumentReader& reader, int16_t* value);
