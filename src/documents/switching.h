// How a function screen hands over to another function without going back through the main menu.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"

// Runs the document menu of `choice`, and of every choice the user moves on to from there, until one
// settles: go_on then, or back when the user pressed ESC; either way with the choice of the last menu.
// With `key_bar` the key bar follows the choice from one document menu to the next.
ScreenEnd settle_document_menus(MainChoice choice, bool key_bar);

// The switching protocol of a function screen for `choice` (none sounds the alarm): stay when
// the screen stays where it was, else switch_to the choice the screen ends with.
ScreenEnd switch_function(MainChoice choice);

// A key that ended a field of a function screen and is none of the screen's own keys: a function key runs
// the switching protocol; any other key sounds the alarm. stay, or switch_to the choice the screen ends with.
ScreenEnd switch_on_key(int key);
