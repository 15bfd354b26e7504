// Putting a report line together; a line never grows beyond its buffer.
#include "reports/report_line.h"

#include <cstdio>
#include <cstring>

#include "fooditems/number_text.h"

// Builds a report line by appending at line.length, with the text kept zero-terminated after each
// step. line_start must come first, because a ReportLine has no initial values of its own. Numbers
// and padding all pass through line_add, which alone guards the buffer's end.
void line_start(ReportLine& line) {
    line.text[0] = 0;
    line.length = 0;
}

void line_add(ReportLine& line, const char* text) {
    // One byte is kept for the final zero, so a line holds at most 255 characters and the rest is
    // dropped.
    for (; *text && line.length < static_cast<int>(sizeof line.text) - 1; ++text) line.text[line.length++] = *text;
    line.text[line.length] = 0;
}

void line_add_number(ReportLine& line, int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    line_add(line, text);
}

static void line_add_blanks(ReportLine& line, int count) {
    for (int i = 0; i < count; ++i) line_add(line, " ");
}

void line_add_right(ReportLine& line, const char* text, int16_t width) {
    // A 3-character text in width 9 gets 6 blanks; a 10-character one gives -1, and no blank is
    // added.
    line_add_blanks(line, width - static_cast<int>(std::strlen(text)));
    line_add(line, text);
}

void line_add_left(ReportLine& line, const char* text, int16_t width) {
    line_add(line, text);
    line_add_blanks(line, width - static_cast<int>(std::strlen(text)));
}

void line_add_hundredths(ReportLine& line, uint32_t value, int16_t width) {
    char text[16];
    format_number(value, text);
    line_add_right(line, text, width);
}

void line_add_short_hundredths(ReportLine& line, uint16_t value, int16_t width) {
    char text[16];
    format_short(value, text);
    line_add_right(line, text, width);
}
