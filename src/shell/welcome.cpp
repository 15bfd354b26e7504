// The welcome screen and its two display switches.
#include "shell/welcome.h"

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/video.h"

static void welcome_draw() {
    hide_cursor();
    show_title_bar();
    // The key line is always written through BIOS, so it can be read whatever the switches make of direct writes.
    int16_t way = video_state.direct;
    video_state.direct = 0;
    put_text("Screen Display, Press: F5-BIOS/DIRECT   F6-Hercules", message_row, 1, 0, attribute_message, screen_last_column);
    video_state.direct = way;
    put_text("W E L C O M E   T O", 6, 28, 0, attribute_body, screen_last_column);
    put_text("K O R V A L E", 8, 31, 0, attribute_body, screen_last_column);
    put_text("Version 2.1", 10, 32, 0, attribute_body, screen_last_column);
    put_text(cp437("╔═══════════════════════════╗"), 16, 24, 0, attribute_body, screen_last_column);
    put_text(cp437("║ Press Any Key to Continue ║"), 17, 24, 0, attribute_body, screen_last_column);
    put_text(cp437("╚═══════════════════════════╝"), 18, 24, 0, attribute_body, screen_last_column);
}

void welcome_screen() {
    for (;;) {
        welcome_draw();
        int key = read_key();
        if (key == key_f5) {
            toggle_direct_video();
        } else if (key == key_f6) {
            toggle_video_buffer();
        } else {
            break;
        }
    }
    clear_message_line();
    clear_screen_body();
}
