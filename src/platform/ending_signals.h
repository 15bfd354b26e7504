// The signals that end a program holding a terminal, and how their handlers end it as the signal would.
#pragma once

#include <signal.h>

constexpr int ending_signal_count = 9;
extern const int ending_signals[ending_signal_count];

// Called by a handler once it has given the terminal back and put the signal's earlier action in place:
// a signal that was sent is raised again; a fault raised by the processor comes back by itself when the
// instruction runs again, now to the earlier action with its true details.
void end_as_signal_would(int signal_number, const siginfo_t* info);
