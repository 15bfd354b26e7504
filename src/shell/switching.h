// How a function screen hands over to another function without going back through the main menu.
#pragma once

#include <cstdint>

// The MainChoice of a function key's scan code: F1-F4 give 0-3, F9 8, F10 9; any other gives -1.
int16_t function_key_choice(int scan);

// Runs the document menu of `choice` (and of any choice the user moves on to from there).
// Returns -2 when the user cancelled and the screen stays, else the choice the screen returns.
int16_t switch_function(int16_t choice);
