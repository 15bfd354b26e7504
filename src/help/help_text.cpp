// Loading help.txt line by line under its rules.
#include "help/help_text.h"

#include <cstdlib>
#include <cstring>

#include "screen/box.h"
#include "screen/keys.h"

// A test hook: the tests make it fail to see the lines loaded so far shown. One a process, as malloc.
void* (*help_line_allocator)(size_t size) = std::malloc;

void help_reset() { help_line_allocator = std::malloc; }

namespace {

// Keeps a line in a block of its own; false when no block could be had.
bool keep_line(HelpText& text, const char* line, int length) {
    char* block = static_cast<char*>(help_line_allocator(static_cast<size_t>(length) + 1));
    if (!block) {
        show_message("Insufficient Memory, Press any key...");
        read_key();
        return false;
    }
    std::memcpy(block, line, static_cast<size_t>(length));
    block[length] = 0;
    text.lines[text.count++] = block;
    return true;
}

}  // namespace

void load_help_text(FILE* file, HelpText& text) {
    text.count = 0;
    char line[help_bad_record];
    int length = 0;
    bool bad = false;
    for (int c = std::fgetc(file); c != EOF && text.count < help_max_lines; c = std::fgetc(file)) {
        if (c == '\r') continue;
        if (c == '\n' || c == 0) {
            if (!bad && length == 11 && std::memcmp(line, "END OF HELP", 11) == 0) return;
            if (!keep_line(text, line, bad ? help_bad_record_length : length)) return;
            length = 0;
            bad = false;
            continue;
        }
        // The rest of a bad record is read and dropped up to its line end.
        if (bad) continue;
        line[length++] = static_cast<char>(c);
        if (length == help_bad_record) {
            bad = true;
            show_message("Bad Help record...");
        }
    }
}

void free_help_text(HelpText& text) {
    for (int16_t i = 0; i < text.count; ++i) std::free(text.lines[i]);
    text.count = 0;
}
