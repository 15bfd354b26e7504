// Help boxes: shown once per run, the first time their screen is used.
#include "screen/help_box.h"

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/video.h"

void show_help_once(const HelpBox& box, bool& shown) {
    if (shown) return;
    shown = true;
    hide_cursor();
    draw_box(1, box.top, box.left, box.bottom, box.right, attribute_box);
    for (int16_t line = 0; line < box.line_count; ++line)
        put_text(box.lines[line], static_cast<int16_t>(box.text_row + line), box.text_column, 0, attribute_box, screen_last_column);
    read_key();
}
