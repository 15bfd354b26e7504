// The console front end of the utilities: one key at a time without echo from a terminal, one byte per
// key from a pipe or file. An escape sequence from a terminal (an arrow, a function key) is one key.
#pragma once

// Puts a terminal on standard input into raw, no-echo mode (nothing happens for a pipe); 0 or -1.
int console_begin();
// Gives the terminal back as it was; safe to call more than once.
void console_end();
// The next key: an ordinary key's byte, or key_extended plus a scan code for an extended key from a
// terminal; key_escape at the end of the input.
int console_read_key();
// The next key if one comes within `wait_ms` milliseconds, else -1 (nothing is taken from the input).
int console_key_within(int wait_ms);
