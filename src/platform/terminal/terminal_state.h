// The state of the terminal front end shared by its files: what the terminal can show and what it shows now.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key_decoder.h"
#include "platform/pc.h"
#include "platform/terminal/terminal_palette.h"

struct TerminalState {
    bool open;
    bool utf8;  // the locale's characters are UTF-8: code page 437 is shown as its Unicode characters
    TerminalColours colours;
    KeyDecoder decoder;
    int wake_fd;  // readable after a resize or a stop and continue

    // What the terminal shows: the cells last sent, the cursor last set, the size last seen.
    uint8_t shown[text_buffer_bytes];
    bool shown_valid;
    int cursor_mode;  // -1 not set yet, 0 hidden, 1 underline, 2 insert
    int rows, columns;
    bool too_small;
    bool has_cursor_style;  // the terminal sets the cursor's shape by number (DECSCUSR)
};

extern TerminalState terminal;

// Reads the terminal's sequences and works out how each PC attribute and character is shown, once, when
// the terminal is taken.
void terminal_output_prepare();
// Draws the displayed buffer and the cursor; everything again when `everything` is set.
void terminal_present(bool everything);
// Reads the terminal's size.
void terminal_read_size();
// Rings the terminal's bell at once.
void terminal_bell();
// Puts the terminal's attributes back to normal and shows its cursor, before the terminal is given back.
void terminal_output_release();

// A capability's bytes from the terminal's description, without the delays some ask for ($<5>); empty
// when the terminal lacks it. The terminal must be taken (set_term) first.
std::string terminal_capability(const char* name);
