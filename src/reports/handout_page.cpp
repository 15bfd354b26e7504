// The page writer of the handout pages.
#include "reports/handout_page.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"

// Sends page text to a DosSafeFile, with page_markup and page_format writing as given and
// page_text replacing byte by byte what HTML or UTF-8 would misread.
void page_markup(DosSafeFile& file, const char* markup) { dos_safe_write(&file, markup, std::strlen(markup)); }

void page_text(DosSafeFile& file, const char* text) {
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(text); *byte; ++byte) {
        switch (*byte) {
        case '&': page_markup(file, "&amp;"); break;
        case '<': page_markup(file, "&lt;"); break;
        case '>': page_markup(file, "&gt;"); break;
        case '"': page_markup(file, "&quot;"); break;
        case '\'': page_markup(file, "&#39;"); break;
        default:
            if (*byte < 0x20 || *byte == 0x7F) {
                page_markup(file, " ");
            } else if (*byte < 0x80) {
                dos_safe_write(&file, byte, 1);
            } else {
                // utf8_encode fills the buffer and returns its length before the write starts;
                // byte 0x82, é, becomes two bytes.
                char utf8[4];
                dos_safe_write(&file, utf8, utf8_encode(cp437_to_unicode[*byte], utf8));
            }
        }
    }
}

void page_format(DosSafeFile& file, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // vsnprintf returns the full length wanted, so a longer text is cut to the 511 bytes held; a
    // negative result writes nothing.
    if (length > 0) dos_safe_write(&file, text, static_cast<size_t>(length) < sizeof text ? static_cast<size_t>(length) : sizeof text - 1);
}

void page_tenths(DosSafeFile& file, int64_t tenths) {
    // The sign is kept apart because -5 / 10 is 0 and would lose it; -5 gives "-0.5".
    const char* sign = tenths < 0 ? "-" : "";
    uint64_t magnitude = tenths < 0 ? static_cast<uint64_t>(-tenths) : static_cast<uint64_t>(tenths);
    page_format(file, "%s%llu.%llu", sign, static_cast<unsigned long long>(magnitude / 10),
                static_cast<unsigned long long>(magnitude % 10));
}
