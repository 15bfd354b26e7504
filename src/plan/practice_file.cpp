// Reading practice.txt.
#include "plan/practice_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

// Turns the practice's text file into at most four trimmed lines in fixed buffers, or refuses it
// whole. practice_file_read checks the file's kind and size, reads it into a stack buffer and
// passes the bytes to practice_text_read, which splits, cleans and counts the lines. Both clear
// the details and the message first, and both report a fault through refused.
const char practice_file_name[] = "practice.txt";

namespace {

int refused(PracticeDetails& details, char* message, size_t size, const char* name, int line, const char* why) {
    details.count = 0;
    if (line > 0)
        std::snprintf(message, size, "%s line %d: %s", name, line, why);
    else
        std::snprintf(message, size, "%s: %s", name, why);
    return -1;
}

}  // namespace

int practice_text_read(const char* bytes, size_t length, const char* name, PracticeDetails& details, char* message,
                       size_t size) {
    details = PracticeDetails{};
    if (size) message[0] = 0;
    int line_number = 1;
    size_t start = 0;
    while (start < length) {
        // The search also stops at the end of the bytes, so a last line without a newline is still
        // taken.
        size_t end = start;
        while (end < length && bytes[end] != '\n') ++end;
        std::string line(bytes + start, end - start);
        // One CR before the newline is dropped; a CR anywhere else reaches the control byte check
        // and is refused.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char& byte : line) {
            // Compared unsigned, so that bytes from 0x80 up pass instead of counting as negative
            // and below 0x20. Comment lines are checked too.
            const unsigned char code = static_cast<unsigned char>(byte);
            if (code == '\t') byte = ' ';
            else if (code < 0x20 || code == 0x7F) return refused(details, message, size, name, line_number, "a control byte");
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] != '#') {
            line.erase(0, first);
            // Measured in bytes after the blanks at both ends are gone, so indentation doesn't
            // count toward the 60.
            if (line.size() > static_cast<size_t>(practice_line_length))
                return refused(details, message, size, name, line_number, "longer than 60 characters");
            if (details.count == practice_lines_most)
                return refused(details, message, size, name, line_number, "more than 4 lines");
            std::snprintf(details.lines[details.count++], practice_line_length + 1, "%s", line.c_str());
        }
        start = end + 1;
        ++line_number;
    }
    return 0;
}

int practice_file_read(const char* name, PracticeDetails& details, char* message, size_t size) {
    details = PracticeDetails{};
    if (size) message[0] = 0;
    struct stat status;
    if (stat(name, &status) != 0) return 0;
    if (!S_ISREG(status.st_mode)) return refused(details, message, size, name, 0, "not a file");
    if (status.st_size > practice_file_largest) return refused(details, message, size, name, 0, "larger than 1024 bytes");
    FILE* stream = std::fopen(name, "rb");
    if (!stream) return refused(details, message, size, name, 0, "can't be read");
    char bytes[practice_file_largest + 1];
    // The buffer has one byte more than the limit: a file that grew after stat fills 1025 bytes
    // and is refused below, not cut short unnoticed.
    const size_t length = std::fread(bytes, 1, sizeof bytes, stream);
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) return refused(details, message, size, name, 0, "can't be read");
    if (length > static_cast<size_t>(practice_file_largest)) return refused(details, message, size, name, 0, "larger than 1024 bytes");
    return practice_text_read(bytes, length, name, details, message, size);
}
