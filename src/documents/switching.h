// How a function screen hands over to another function without going back through the main menu.
#pragma once

#include <cstdint>

// Runs the document menu of `choice`, and of every choice the user moves on to from there (kept in
// `choice`), until one settles: 0 then, -2 when the user pressed ESC. With `key_bar` the key bar follows
// the choice from one document menu to the next.
int16_t settle_document_menus(int16_t& choice, bool key_bar);

// The switching protocol of a function screen for `choice` (-1, no choice, sounds the alarm): -2 when the
// screen stays where it was, else the choice the screen ends with.
constexpr int16_t switch_stay = -2;
int16_t switch_function(int16_t choice);

// A key that ended a field of a function screen and is none of the screen's own keys: a function key runs
// the switching protocol; any other key sounds the alarm. switch_stay, or the choice the screen ends with.
int16_t switch_on_key(int key);
