// The signals that end a program holding a terminal, the actions a front end replaced for them, how its
// handlers end the program as the signal would, and the signals of a write that cannot be done.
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

// Raises `signal_number` again, unblocked, so that the action now installed for it (the default, or one
// put back) takes it as it would have taken it the first time.
void raise_unblocked(int signal_number);

// SIGPIPE (a reader gone) and SIGXFSZ (a file at its size limit), which by default end the program.
constexpr int write_signal_count = 2;
extern const int write_signals[write_signal_count];
// Ignores them, so that such a write fails with its error (EPIPE, EFBIG), which the program reports. A
// program started later gets their default actions back (see the printer's print command).
void ignore_write_signals();

// For a program ending on a fault (a crash, an abort), whose memory may be broken: runs `keep_copies` in a
// child process of its own, so that whatever the fault left broken can at worst end or stall the child,
// which is given `wait_ms` and then killed. The program itself makes only calls that a signal handler may.
void keep_in_child(void (*keep_copies)(), int wait_ms);
