// One line of a report as it is put together: texts, numbers and fields right- or left-justified.
#pragma once

#include <cstdint>

struct ReportLine {
    char text[256];
    int length;
};

void line_start(ReportLine& line);
void line_add(ReportLine& line, const char* text);
// A whole number in decimal, no padding.
void line_add_number(ReportLine& line, int64_t value);
// A value in hundredths with one decimal (a blank for 0), right-justified in `width`; a text wider
// than the field is written whole.
void line_add_hundredths(ReportLine& line, uint32_t value, int16_t width);
void line_add_short_hundredths(ReportLine& line, uint16_t value, int16_t width);
// A text right- or left-justified in `width`; a wider text is written whole.
void line_add_right(ReportLine& line, const char* text, int16_t width);
void line_add_left(ReportLine& line, const char* text, int16_t width);
