// Little-endian words put into a document's bytes, and the reader over a file's bytes.
#include "documents/document_bytes.h"

#include <cstring>

void put_document_word(uint8_t* bytes, int16_t value) {
    uint16_t word = static_cast<uint16_t>(value);
    bytes[0] = static_cast<uint8_t>(word & 0xFF);
    bytes[1] = static_cast<uint8_t>(word >> 8);
}

bool read_document_bytes(DocumentReader& reader, void* destination, int size) {
    int left = reader.count - reader.at;
    int taken = left < size ? left : size;
    if (taken > 0) std::memcpy(destination, reader.bytes + reader.at, static_cast<size_t>(taken));
    reader.at += taken;
    return taken == size;
}
