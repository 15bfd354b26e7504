// The practice's details a handout is signed with: practice.txt of the working directory, a few lines of
// plain text (its name, then address, telephone, e-mail), printed as they stand.
#pragma once

#include <cstddef>
#include <cstdint>

extern const char practice_file_name[];  // "practice.txt"

constexpr int practice_lines_most = 4;
constexpr int practice_line_length = 60;
// A larger file is no practice file.
constexpr int32_t practice_file_largest = 1024;

struct PracticeDetails {
    char lines[practice_lines_most][practice_line_length + 1] = {};
    int16_t count = 0;  // 0: nothing is printed
};

constexpr size_t practice_message_size = 80;

// Reads the file `name`: 0 with its lines (comments, lines starting '#', and blank lines left out);
// no file is 0 with no lines. A damaged file (over practice_file_largest bytes, a NUL or another control
// byte but TAB, more than practice_lines_most lines, a line over practice_line_length characters, not a
// regular file) is -1 with no lines and `message` naming what is wrong.
int practice_file_read(const char* name, PracticeDetails& details, char* message, size_t size);
// The same from the bytes of a file; `name` is for the message.
int practice_text_read(const char* bytes, size_t length, const char* name, PracticeDetails& details, char* message,
                       size_t size);
