// Help texts for tests: numbered lines, the end mark and lines after it, and the line a window shows first.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"

inline std::string numbered_line(int number) {
    char text[24];
    std::snprintf(text, sizeof text, "Line %03d", number);
    return text;
}

// A help text of `count` numbered lines, its end mark, and lines after it that must never show.
inline std::string numbered_help(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += numbered_line(i) + "\r\n";
    text += "END OF HELP\r\n";
    for (int i = 0; i < 30; ++i) text += "AFTER THE END\r\n";
    return text;
}

// The number of the line the help window shows on its top row, -1 when that row holds no numbered line.
inline int help_top_line() {
    std::string row = screen_text(4, 5, 8);
    if (row.compare(0, 5, "Line ") != 0) return -1;
    return std::atoi(row.c_str() + 5);
}
