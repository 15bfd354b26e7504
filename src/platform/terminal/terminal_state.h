// The state of the terminal front end shared by its files: what the terminal can show and what it shows now.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key_decoder.h"
#include "platform/pc.h"
#include "platform/terminal/terminal_palette.h"
#include "platform/terminal/terminal_update.h"

struct screen;  // ncurses's terminal, as newterm gives it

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

    // How the terminal is written, read from its description once when it is taken.
    struct Output {
        TerminalSequences sequences;
        TerminalPen pen;
        std::string cursor_style;    // the terminal's sequence for a shape by number
        int cursor_visibility = -1;  // -1 not known, 0 hidden, 1 normal, 2 very visible
        bool painted_once = false;
        bool margins_wrap = false;  // a character written in the terminal's last column takes the cursor on to the next row
        bool wrap_waits = false;    // ... only when the next character comes
        bool erases_in_background = false;  // erased cells take the current background colour
        std::string erase_line;
        std::string bell;
        std::string out;  // the bytes of the update being made
    } output;

    // The terminal as the program holds it.
    struct Session {
        screen* curses_screen = nullptr;
        std::string restore_bytes;
        std::string resume_bytes;
        bool exit_hook_installed = false;
        void (*hangup_hook)() = nullptr;
        // A frame held back because keys were already waiting; `repaint_owed`: the terminal was resized (or
        // the program continued after a stop) and is drawn again whole.
        bool frame_owed = false;
        bool repaint_owed = false;
    } session;
};

// The one terminal the program runs in, as there is one per process: the signal handlers give it back.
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
