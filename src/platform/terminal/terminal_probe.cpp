// Asks the terminal database about TERM before ncurses takes the screen. <term.h> stays in this file: it
// defines macros named like ordinary words ("columns", "lines").
#include "platform/terminal/terminal_probe.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

TerminalProbe terminal_probe() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return TerminalProbe::unknown;
    // Every frame is drawn by moving to the cells that changed.
    const char* move_to = tigetstr("cup");
    bool addressing = move_to != nullptr && move_to != reinterpret_cast<const char*>(-1) && move_to[0] != '\0';
    del_curterm(set_curterm(nullptr));
    return addressing ? TerminalProbe::usable : TerminalProbe::no_addressing;
}

void terminal_probe_exit(int status) {
    exit_terminfo(status);
    std::exit(status);  // not reached: the header does not say that exit_terminfo never returns
}
