// Little-endian words put into a document's bytes, and the reader over a file's bytes.
#include "documents/document_bytes.h"

#include <cstring>

// Stores 16-bit words low byte first and takes them back from a file's bytes. Each read moves the
// reader's `at` forward, so calls must follow the order of the fields in the file.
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

bool read_document_word(DocumentReader& reader, int16_t* value) {
    // Starts from the old value so a cut word keeps its high byte: 0x1234 with only 0x78 left
    // becomes 0x1278.
    uint8_t pair[2] = {static_cast<uint8_t>(static_cast<uint16_t>(*value) & 0xFF),
                       static_cast<uint8_t>(static_cast<uint16_t>(*value) >> 8)};
    bool whole = read_document_bytes(reader, pair, 2);
    *value = static_cast<int16_t>(static_cast<uint16_t>(pair[0] | (pair[1] << 8)));
    return whole;
}
