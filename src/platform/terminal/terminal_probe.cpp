// Asks the terminal database about TERM before ncurses takes the screen. <term.h> stays in this file: it
// defines macros named like ordinary words ("columns", "lines").
#include "platform/terminal/terminal_probe.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

bool terminal_probe_known() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
    del_curterm(set_curterm(nullptr));
    return true;
}

void terminal_probe_exit(int status) {
    exit_terminfo(status);
    std::exit(status);  // not reached: the header does not say that exit_terminfo never returns
}
