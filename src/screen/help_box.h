// The box that explains a screen the first time it is used in a run.
#pragma once

#include <cstddef>
#include <cstdint>

// A help box whose lines are a table of characters, `room` bytes a line: the lines start on the row under
// its top edge and a column in from its left, and its bottom edge is the row under the last line.
struct HelpEdges {
    int16_t top, left, right;
};
// Draws the box (double lines, box attribute) with its lines and waits for a key, unless `shown` says it
// was shown already in this run; sets `shown`. The caller draws its screen again afterwards.
void show_help_lines_once(HelpEdges edges, const char* lines, size_t room, int16_t count, bool& shown);
template <size_t count, size_t room>
void show_help_once(HelpEdges edges, const char (&lines)[count][room], bool& shown) {
    show_help_lines_once(edges, lines[0], room, static_cast<int16_t>(count), shown);
}
