// The help text as the viewer holds it: the lines of help.txt, each in a heap block of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int16_t help_max_lines = 2000;
// A line this long or longer is a bad record, kept cut to help_bad_record_length characters.
constexpr int help_bad_record = 79;
constexpr int help_bad_record_length = 66;

struct HelpText {
    char* lines[help_max_lines];
    int16_t count;
};

// Where the line blocks come from; tests put an allocator here that runs out.
extern void* (*help_line_allocator)(size_t size);
// Help lines from the heap again, as at program load.
void help_reset();

// Reads the lines of `file`: CR bytes dropped, a line ended by LF or NUL, the text ended by the line
// "END OF HELP", by its 800th line or by the end of the file (a last line without its end is dropped).
// A bad record is reported on the message line; when a block cannot be had, that is reported, a key is
// awaited and the lines loaded so far are kept.
void load_help_text(FILE* file, HelpText& text);

// Frees every line.
void free_help_text(HelpText& text);
