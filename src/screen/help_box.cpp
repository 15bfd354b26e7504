// Help boxes: shown once per run, the first time their screen is used.
#include "screen/help_box.h"

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/video.h"

namespace {

void open_help_box(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    hide_cursor();
    draw_box(1, top, left, bottom, right, attribute_box);
}

}  // namespace

// `lines` holds `count` texts, each starting `room` bytes after the one before. The bottom edge
// follows from the count: with top 5 and 3 lines, the text takes rows 6 to 8 and the frame closes
// on row 9.
void show_help_lines_once(HelpEdges edges, const char* lines, size_t room, int16_t count, bool& shown) {
    if (shown) return;
    shown = true;
    const int16_t first_row = screen_place(edges.top + 1);
    open_help_box(edges.top, edges.left, screen_place(first_row + count), edges.right);
    for (int16_t line = 0; line < count; ++line)
        put_text(lines + static_cast<size_t>(line) * room, screen_place(first_row + line),
                 screen_place(edges.left + 1), attribute_box);
    // Waits for a key and drops it; the box stays on the screen for the caller to draw over.
    read_key();
}
