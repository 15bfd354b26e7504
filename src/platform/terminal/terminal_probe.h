// Whether the terminal named by TERM is one korvale can draw on, asked before the screen is taken.
#pragma once

enum class TerminalProbe {
    usable,
    unknown,         // the terminal database does not describe it
    no_addressing,   // it cannot put the cursor at a row and column (TERM=dumb and the like)
};

// Asks the database about TERM; the description read for the question is let go again.
TerminalProbe terminal_probe();
// Ends the program with `status` after letting go of what a failed lookup keeps.
[[noreturn]] void terminal_probe_exit(int status);
