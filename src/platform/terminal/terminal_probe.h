// Whether the terminal named by TERM is one the terminal database knows, asked before the screen is taken.
#pragma once

// True when the database describes the terminal; the description read for the question is let go again.
bool terminal_probe_known();
// Ends the program with `status` after letting go of what a failed lookup keeps.
[[noreturn]] void terminal_probe_exit(int status);
