// The Y/N question of the message line.
#include "screen/yes_no.h"

#include <cstdint>

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

bool yes_on_message_line(const char* question) {
    int16_t end = show_message(question);
    underline_cursor();
    place_cursor(message_row, static_cast<int16_t>(end + 1));
    bool yes = false;
    for (;;) {
        int key = read_key();
        if (key == 'Y' || key == 'y') {
            yes = true;
            break;
        }
        if (key == 'N' || key == 'n' || key == key_escape) break;
        alarm();
    }
    hide_cursor();
    clear_message_line();
    return yes;
}
