// The signals that end a program holding a terminal, the actions a front end replaced for them, and how
// its handlers end the program as the signal would.
#pragma once

#include <signal.h>

constexpr int ending_signal_count = 9;
extern const int ending_signals[ending_signal_count];

// The actions a front end replaced, kept to be put back as they were.
constexpr int saved_signals_max = ending_signal_count + 3;
struct SavedSignals {
    int count;
    int signal_numbers[saved_signals_max];
    struct sigaction actions[saved_signals_max];
};

// Installs `action` (its mask emptied) for `signal_number`, keeping the action it replaces.
void install_saving(SavedSignals& saved, int signal_number, struct sigaction action);
// Installs `handler` for every ending signal; one ignored when the program started (nohup) stays ignored.
void install_ending_handlers(SavedSignals& saved, void (*handler)(int, siginfo_t*, void*));
// Puts back every action kept, latest first; `saved` is empty afterwards.
void restore_saved_signals(SavedSignals& saved);

// Called by an ending signal's handler once it has given the terminal back: the signal's earlier action
// (the default, or a sanitizer's report) is put back and the program ends as the signal would have.
// A signal that was sent is raised again; a fault raised by the processor comes back by itself when the
// instruction runs again, now to the earlier action with its true details.
void end_as_signal_would(const SavedSignals& saved, int signal_number, const siginfo_t* info);
