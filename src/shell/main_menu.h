// The main menu: the dispatch to the function screens, and the program as a whole.
#pragma once

#include <cstdint>

// Calls the function screen of `choice`; returns its result (-1 or the next MainChoice).
int16_t dispatch(int16_t choice);

// The whole interactive program: display choice, welcome screen, main menu, exit sequence.
int korvale_run();
