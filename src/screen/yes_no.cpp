// The Y/N questions of the message line and the prompt line.
#include "screen/yes_no.h"

#include <cstdint>

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// Keys until Y (yes), N or ESC (no); any other key sounds the alarm.
bool read_yes_no() {
    for (;;) {
        int key = read_key();
        if (key == 'Y' || key == 'y') return true;
        if (key == 'N' || key == 'n' || key == key_escape) return false;
        alarm();
    }
}

}  // namespace

bool yes_on_message_line(const char* question) {
    int16_t end = show_message(question);
    underline_cursor();
    place_cursor(message_row, static_cast<int16_t>(end + 1));
    bool yes = read_yes_no();
    hide_cursor();
    clear_message_line();
    return yes;
}

bool yes_on_prompt_line(const char* question) {
    clear_prompt_line();
    int16_t end = put_text(question, prompt_row, 1, attribute_message);
    underline_cursor();
    place_cursor(prompt_row, static_cast<int16_t>(end + 1));
    bool yes = read_yes_no();
    clear_prompt_line();
    return yes;
}
