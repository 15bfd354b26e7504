// What a front end does for the PC: presents the displayed buffer and the cursor, delivers keys, sounds the bell.
// Both front ends (terminal and headless) define these functions; the program is linked with one of them.
#pragma once

#include "platform/dos_keys.h"

// Takes the terminal; 0, or -1 after saying on standard error why the program cannot run (no terminal).
// A terminal type the system knows nothing of, or one that cannot move its cursor, is reported and ends
// the program with status 1.
int frontend_open();
// Gives the terminal back as it was.
void frontend_close();

// Shows the displayed text buffer and the cursor as they are now. While keys typed ahead are waiting, the
// terminal front end holds the frame back and shows the last one before it waits for a key.
void frontend_present();
// Waits for the next key: an ordinary key's byte, or key_extended plus its scan code.
int frontend_read_key();
// Whether a key is waiting to be read, without waiting for one. A hang-up is acted on here as at the key read.
bool frontend_key_waiting();
// Sounds the bell once.
void frontend_beep();

// What the program does when its terminal goes away (a hang-up, SIGTERM, or the end of its input): keep
// its work. The front end calls it from the program's own flow, at the key read, and then gives the
// terminal back and ends the program as it would have ended without it. Null: nothing is kept.
void frontend_on_hangup(void (*keep_work)());
