// The signal handlers of the terminal front end: resize and continue wake the key read; ending signals give
// the terminal back and then end the program as the signal would have.
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ending_signals.h"
#include "platform/write_all.h"

namespace {

// How long the copies kept at a fault may take.
constexpr int fault_keep_ms = 3000;

// What the handlers and the program share: what a handler changes is a volatile sig_atomic_t.
struct TerminalSignals {
    SavedSignals saved;
    TerminalSignalSetup setup;
    volatile sig_atomic_t armed;
    volatile sig_atomic_t redraw;
    volatile sig_atomic_t keep_work_on_hangup;
    volatile sig_atomic_t hangup_signal;
    void (*volatile keep_on_fault)();
    volatile sig_atomic_t keeping_on_fault;
    int wake_pipe[2];
};

// A process has one set of signal handlers, and they give back its one terminal; they cannot be handed a
// record, so theirs is the process's.
TerminalSignals signals = {{}, {}, 0, 0, 0, 0, nullptr, 0, {-1, -1}};

void give_terminal_back() {
    if (!signals.armed) return;
    write_all(STDOUT_FILENO, signals.setup.restore, signals.setup.restore_length);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &signals.setup.original_modes);
}

void wake() {
    signals.redraw = 1;
    if (signals.wake_pipe[1] >= 0) {
        char byte = 'w';
        ssize_t ignored = write(signals.wake_pipe[1], &byte, 1);
        (void)ignored;
    }
}

void on_ending_signal(int signal_number, siginfo_t* info, void*) {
    int saved_errno = errno;
    // A hang-up or a request to end is taken at the next key read (or in a wait), where the program keeps
    // its work before the terminal is given back; a signal that names a fault ends the program here and
    // now, once its copies are kept in a child.
    bool request = signal_number == SIGHUP || signal_number == SIGTERM || signal_number == SIGINT ||
                   signal_number == SIGQUIT;
    if (signals.keep_work_on_hangup && request) {
        if (!signals.hangup_signal) signals.hangup_signal = signal_number;
        wake();
        errno = saved_errno;
        return;
    }
    give_terminal_back();
    signals.armed = 0;
    if (signals.keep_on_fault && !signals.keeping_on_fault) {
        signals.keeping_on_fault = 1;
        keep_in_child(signals.keep_on_fault, fault_keep_ms);
    }
    end_as_signal_would(signals.saved, signal_number, info);
    errno = saved_errno;
}

void on_stop(int) {
    int saved_errno = errno;
    bool was_armed = signals.armed;
    give_terminal_back();
    signal(SIGTSTP, SIG_DFL);
    raise_unblocked(SIGTSTP);
    // Here the program runs again: take the terminal back and draw everything.
    struct sigaction again {};
    again.sa_handler = on_stop;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (was_armed) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &signals.setup.program_modes);
        write_all(STDOUT_FILENO, signals.setup.resume, signals.setup.resume_length);
    }
    wake();
    errno = saved_errno;
}

void on_wake(int) {
    int saved_errno = errno;
    wake();
    errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    install_saving(signals.saved, signal_number, action);
}

}  // namespace

int terminal_signals_install() {
    if (signals.saved.count > 0) return signals.wake_pipe[0];
    if (signals.wake_pipe[0] < 0 && pipe(signals.wake_pipe) == 0) {
        for (int fd : signals.wake_pipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    install_ending_handlers(signals.saved, on_ending_signal);
    install(SIGWINCH, on_wake, SA_RESTART);
    install(SIGTSTP, on_stop, SA_RESTART);
    install(SIGCONT, on_wake, SA_RESTART);
    return signals.wake_pipe[0];
}

void terminal_signals_arm(const TerminalSignalSetup& armed_setup) {
    signals.armed = 0;
    signals.setup = armed_setup;
    signals.armed = 1;
}

void terminal_signals_remove() {
    signals.armed = 0;
    restore_saved_signals(signals.saved);
}

void terminal_signals_keep_work_on_hangup(bool hangup_armed) { signals.keep_work_on_hangup = hangup_armed ? 1 : 0; }

int terminal_signals_hangup_pending() { return signals.hangup_signal; }

void terminal_signals_keep_on_fault(void (*keep_copies)()) { signals.keep_on_fault = keep_copies; }

bool terminal_signals_redraw_pending() {
    char drained[64];
    if (signals.wake_pipe[0] >= 0)
        while (read(signals.wake_pipe[0], drained, sizeof drained) > 0) {
        }
    if (!signals.redraw) return false;
    signals.redraw = 0;
    return true;
}
