// The page writer of the handout pages.
#include "reports/handout_page.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/cp437.h"

// Appends markup, escaped text and formatted numbers to a page held in memory, and writes the
// finished page to disk. page_markup copies its input unchanged, so text from documents belongs in
// page_text, which escapes it and turns code page 437 into UTF-8.
void page_markup(std::string& file, const char* markup) { file += markup; }

void page_text(std::string& file, const char* text) {
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(text); *byte; ++byte) {
        switch (*byte) {
        case '&': page_markup(file, "&amp;"); break;
        case '<': page_markup(file, "&lt;"); break;
        case '>': page_markup(file, "&gt;"); break;
        case '"': page_markup(file, "&quot;"); break;
        case '\'': page_markup(file, "&#39;"); break;
        default:
            // Control characters become blanks.
            if (*byte < 0x20 || *byte == 0x7F) {
                page_markup(file, " ");
            } else if (*byte < 0x80) {
                file += static_cast<char>(*byte);
            } else {
                char utf8[4];
                file.append(utf8, utf8_encode(cp437_to_unicode[*byte], utf8));
            }
        }
    }
}

void page_format(std::string& file, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // vsnprintf returns the full length even when it cut the text, so the count is held to the 511
    // characters really in the buffer.
    if (length > 0) file.append(text, static_cast<size_t>(length) < sizeof text ? static_cast<size_t>(length) : sizeof text - 1);
}

// The sign is written apart because -5 / 10 is 0 and would lose it: -5 gives "-0.5", 1205 gives
// "120.5".
void page_tenths(std::string& file, int64_t tenths) {
    const char* sign = tenths < 0 ? "-" : "";
    uint64_t magnitude = tenths < 0 ? static_cast<uint64_t>(-tenths) : static_cast<uint64_t>(tenths);
    page_format(file, "%s%llu.%llu", sign, static_cast<unsigned long long>(magnitude / 10),
                static_cast<unsigned long long>(magnitude % 10));
}

int16_t write_file_whole(const char* name, const std::string& bytes) {
    // A file that already holds these bytes is left as it is: printing the same handout again writes nothing.
    if (FILE* old = dos_open_data(name, "rb")) {
        // Reading stops once more bytes are held than the new page has, as the two can't be equal
        // then.
        std::string held;
        char block[8192];
        size_t count;
        while (held.size() <= bytes.size() && (count = std::fread(block, 1, sizeof block, old)) > 0) held.append(block, count);
        const bool same = !std::ferror(old) && held == bytes;
        std::fclose(old);
        if (same) return 0;
    }
    DosSafeFile file;
    // Failure to create or commit the file returns -1.
    if (dos_safe_create(name, &file) != 0) return -1;
    dos_safe_write(&file, bytes.data(), bytes.size());
    return dos_safe_commit(&file) == 0 ? 0 : -1;
}
