// The front end for tests: an in-memory screen read back cell by cell, keys from a script, beeps counted.
// A scenario runs the program on its own thread; keys are fed to it and the test looks at the screen
// whenever the program waits for a key that has not been given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// A fresh machine (colour, or monochrome), no keys waiting, no beeps counted, port writes recorded.
void headless_reset(bool monochrome = false);

// Queues keys by their names in dos_key_names ("ENTER", "F7", "C-HOME" ...) or "C-" and a letter ("C-C");
// any other text is typed character by character.
void headless_queue_keys(std::initializer_list<const char*> names);
// Queues the characters of `text` as typed keys, whatever they spell.
void headless_queue_text(const char* text);
// The DOS key of a name as above (ordinary byte, or key_extended plus scan code); -1 for text.
int headless_key_code(const char* name);

int headless_beep_count();

// Starts `program` on its own thread and waits until it asks for a key that is not there (or ends).
void scenario_start(int (*program)());
// Queues the keys and waits as above.
void scenario_keys(std::initializer_list<const char*> names);
void scenario_text(const char* text);
// Whether the program has returned, and what it returned.
bool scenario_finished();
int scenario_result();
// The terminal goes away under a program waiting for keys: it keeps its work as the hang-up hook says
// and ends; its thread is joined.
void scenario_hangup();
// Ends a program that is still waiting for keys, and joins its thread.
void scenario_stop();

// The displayed screen: one row as UTF-8 text (80 characters), the character byte and attribute of a cell,
// and the whole screen as 25 lines of text.
std::string screen_row(int row);
std::string screen_text(int row, int column, int length);
uint8_t screen_char(int row, int column);
uint8_t screen_attribute(int row, int column);
std::string screen_dump();
