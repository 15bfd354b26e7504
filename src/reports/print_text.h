// Sending a report to the printer port in use, with the prompts of a printer that is not ready.
#pragma once

#include <cstdint>

// 0 for LPT1, 1 for LPT2; set to LPT1 each time printing starts. One a process, as the emulated PC's
// printer ports: one report prints at a time, and every line of it goes to this port.
extern int16_t printer_port;

// What print_text returns when the user gave up at a printer prompt.
constexpr int16_t print_given_up = 27;

// Sends every byte of `text` to printer_port, then CR LF when `line_end` is 1. A byte the printer does not
// take brings up the not-ready or out-of-paper prompt; a key sends it again, ESC gives up.
int16_t print_text(const char* text, int16_t line_end);

// The printer's status byte for printer_port.
uint8_t printer_status();

// Waits out a report that did not get through at its end (the not-ready prompt, a key tries again).
// 0 once it is printed, print_given_up when the user gave up and the report was dropped.
int16_t finish_report();
