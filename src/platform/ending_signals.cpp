// The ending signals' handlers installed and taken away again, the program ended as the signal would, and
// the write signals ignored.
#include "platform/ending_signals.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Swaps the actions of the ending signals for one handler and keeps the old ones in a SavedSignals
// owned by the caller, whose first `count` entries each pair a signal with the action it had.
// Restoring empties that list, while ending by a signal only looks its action up. For a fault,
// work can first be run in a forked child under a time limit.
const int ending_signals[ending_signal_count] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};
const int write_signals[write_signal_count] = {SIGPIPE, SIGXFSZ};

void install_saving(SavedSignals& saved, int signal_number, struct sigaction action) {
    // With all 12 slots taken nothing is installed, since the replaced action could not be kept.
    if (saved.count >= saved_signals_max) return;
    sigemptyset(&action.sa_mask);
    int slot = saved.count;
    if (sigaction(signal_number, &action, &saved.actions[slot]) != 0) return;
    saved.signal_numbers[slot] = signal_number;
    saved.count = slot + 1;
}

void install_ending_handlers(SavedSignals& saved, void (*handler)(int, siginfo_t*, void*)) {
    for (int signal_number : ending_signals) {
        struct sigaction current {};
        sigaction(signal_number, nullptr, &current);
        if (current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_sigaction = handler;
        action.sa_flags = SA_SIGINFO;
        install_saving(saved, signal_number, action);
    }
}

void restore_saved_signals(SavedSignals& saved) {
    // Going backwards, a signal saved twice ends up with its oldest action.
    while (saved.count > 0) {
        --saved.count;
        sigaction(saved.signal_numbers[saved.count], &saved.actions[saved.count], nullptr);
    }
}

void end_as_signal_would(const SavedSignals& saved, int signal_number, const siginfo_t* info) {
    bool restored = false;
    for (int i = 0; i < saved.count && !restored; ++i)
        if (saved.signal_numbers[i] == signal_number) {
            sigaction(signal_number, &saved.actions[i], nullptr);
            restored = true;
        }
    if (!restored) signal(signal_number, SIG_DFL);
    // A positive si_code marks a fault raised by the kernel; one sent with kill has 0 and must be
    // raised again.
    bool fault = (signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE ||
                  signal_number == SIGILL) &&
                 info != nullptr && info->si_code > 0;
    if (fault) return;
    raise_unblocked(signal_number);
}

void raise_unblocked(int signal_number) {
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    // A signal is normally blocked while its own handler runs, so without this the raise would
    // stay pending until the handler returned.
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal_number);
}

void ignore_write_signals() {
    for (int signal_number : write_signals) signal(signal_number, SIG_IGN);
}

void keep_in_child(void (*keep_copies)(), int wait_ms) {
    // _Fork, unlike fork, runs no handlers of its own, which a lock the fault left held would stall.
    pid_t child = _Fork();
    if (child == 0) {
        keep_copies();
        _exit(0);
    }
    if (child < 0) return;
    constexpr int step_ms = 10;
    const timespec step{0, step_ms * 1000000L};
    // With wait_ms 25 the checks come at 0, 10, 20 and 30, so the child is killed after three
    // sleeps.
    for (int waited = 0; waitpid(child, nullptr, WNOHANG) == 0; waited += step_ms) {
        if (waited >= wait_ms) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return;
        }
        nanosleep(&step, nullptr);
    }
}
