// The signals of a program that holds the terminal: a resize wakes the key read, and every signal that ends
// or stops the program first gives the terminal back as it was.
#pragma once

#include <termios.h>

#include <cstddef>

// What the handlers need, prepared while the terminal is taken (a handler may only write bytes and set
// terminal modes).
struct TerminalSignalSetup {
    termios original_modes;   // the modes the terminal had before the program took it
    termios program_modes;    // the program's own modes, put back after a stop
    const char* restore;      // bytes that put the screen back (attributes, cursor, normal screen)
    size_t restore_length;
    const char* resume;       // bytes that take the screen again after a stop
    size_t resume_length;
};

// Installs the handlers of SIGWINCH, SIGTSTP/SIGCONT and the ending signals (SIGTERM, SIGHUP, SIGINT,
// SIGQUIT and the fatal ones); returns the file descriptor that becomes readable when the terminal was
// resized or the program continued after a stop, or -1.
int terminal_signals_install();
// Arms the handlers with what they put back; until then an ending signal only ends the program.
void terminal_signals_arm(const TerminalSignalSetup& setup);
// Disarms them (the terminal is given back) and puts the earlier handlers back.
void terminal_signals_remove();

// Whether SIGHUP, SIGTERM, SIGINT or SIGQUIT arrived for a program that keeps its work at a hang-up
// (`hangup_armed`): the signal's number, else 0. Its handler only notes it and wakes the key read.
void terminal_signals_keep_work_on_hangup(bool hangup_armed);
int terminal_signals_hangup_pending();
// What a fault (a crash, an abort) keeps before the program ends: copies written beside the files, in a
// child process (see keep_in_child). Null: nothing.
void terminal_signals_keep_on_fault(void (*keep_copies)());

// Whether the terminal was resized (or the screen must be drawn again after a stop) since the last call;
// empties the wake-up descriptor.
bool terminal_signals_redraw_pending();
