// The frame every function screen shares: the title bar with its empty body, and the function-key bar.
#include "screen/frame.h"

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/video.h"

const KeyBarLabel key_bar_labels[key_bar_last + 1] = {"F1-Diet    ", "F2-Menu    ", "F3-Recipe  ", "F4-Tables  ",
                                       "ESC-Exit   ", "F9-Print   ", "F10-Help   "};

// The whole screen is filled first and the title and message rows are laid over it. The pending
// message comes last, since the fill of rows 23 and 24 would wipe it.
void show_title_bar() {
    fill_rect(0, 0, 24, screen_last_column, attribute_body);
    fill_rect(0, 0, 1, screen_last_column, attribute_title);
    put_text("K O R V A L E", 0, 33, attribute_title);
    fill_rect(23, 0, 24, screen_last_column, attribute_message);
    show_pending_message();
}

void clear_screen_body() { fill_rect(2, 1, 22, screen_last_column - 1, attribute_body); }

void show_key_bar(const KeyBarLabel* labels, int16_t last_index, int16_t current) {
    for (int16_t i = 0; i <= last_index; ++i)
        put_text(labels[i], 1, screen_place(11 * i), attribute_body);
    // A `current` outside the labels, such as -1, highlights none.
    if (current >= 0 && current <= last_index)
        put_text(labels[current], 1, screen_place(11 * current), attribute_highlight);
    // Column 42 is a blank of the fourth label (columns 33 to 43), so the separator must follow
    // the labels or be overwritten.
    put_text(cp437("│"), 1, 42, attribute_separator);
}
