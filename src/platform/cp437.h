// Code page 437: the Unicode character shown for each byte, and texts written in UTF-8 turned into its bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// The glyph of each byte, including the pictures of the control bytes 0x01-0x1F (0x00 shows as a blank).
extern const uint16_t cp437_to_unicode[256];

// The byte that shows `code_point`, or -1 when code page 437 has none.
int cp437_from_unicode(uint32_t code_point);

// Converts a UTF-8 text into code page 437 bytes, NUL-terminated, in at most `size` bytes.
// Characters code page 437 lacks become '?'. Returns the number of bytes written, without the NUL.
size_t cp437_from_utf8(const char* utf8, char* out, size_t size);

// Appends the UTF-8 form of `code_point` to `out` (room for 4 bytes); returns the number of bytes.
size_t utf8_encode(uint32_t code_point, char* out);
