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

SavedSignals saved;

TerminalSignalSetup setup;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t redraw = 0;
volatile sig_atomic_t keep_work_on_hangup = 0;
volatile sig_atomic_t hangup_signal = 0;
void (*volatile keep_on_fault)() = nullptr;
volatile sig_atomic_t keeping_on_fault = 0;
// How long the copies kept at a fault may take.
constexpr int fault_keep_ms = 3000;
int wake_pipe[2] = {-1, -1};

void give_terminal_back() {
    if (!armed) return;
    write_all(STDOUT_FILENO, setup.restore, setup.restore_length);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &setup.original_modes);
}

void wake() {
    redraw = 1;
    if (wake_pipe[1] >= 0) {
        char byte = 'w';
        ssize_t ignored = write(wake_pipe[1], &byte, 1);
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
    if (keep_work_on_hangup && request) {
        if (!hangup_signal) hangup_signal = signal_number;
        wake();
        errno = saved_errno;
        return;
    }
    give_terminal_back();
    armed = 0;
    if (keep_on_fault && !keeping_on_fault) {
        keeping_on_fault = 1;
        keep_in_child(keep_on_fault, fault_keep_ms);
    }
    end_as_signal_would(saved, signal_number, info);
    errno = saved_errno;
}

void on_stop(int) {
    int saved_errno = errno;
    bool was_armed = armed;
    give_terminal_back();
    signal(SIGTSTP, SIG_DFL);
    raise_unblocked(SIGTSTP);
    // Here the program runs again: take the terminal back and draw everything.
    struct sigaction again {};
    again.sa_handler = on_stop;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (was_armed) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &setup.program_modes);
        write_all(STDOUT_FILENO, setup.resume, setup.resume_length);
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
    install_saving(saved, signal_number, action);
}

}  // namespace

int terminal_signals_install() {
    if (saved.count > 0) return wake_pipe[0];
    if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0) {
        for (int fd : wake_pipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    install_ending_handlers(saved, on_ending_signal);
    install(SIGWINCH, on_wake, SA_RESTART);
    install(SIGTSTP, on_stop, SA_RESTART);
    install(SIGCONT, on_wake, SA_RESTART);
    return wake_pipe[0];
}

void terminal_signals_arm(const TerminalSignalSetup& armed_setup) {
    armed = 0;
    setup = armed_setup;
    armed = 1;
}

void terminal_signals_remove() {
    armed = 0;
    restore_saved_signals(saved);
}

void terminal_signals_keep_work_on_hangup(bool hangup_armed) { keep_work_on_hangup = hangup_armed ? 1 : 0; }

int terminal_signals_hangup_pending() { return hangup_signal; }

void terminal_signals_keep_on_fault(void (*keep_copies)()) { keep_on_fault = keep_copies; }

bool terminal_signals_redraw_pending() {
    char drained[64];
    if (wake_pipe[0] >= 0)
        while (read(wake_pipe[0], drained, sizeof drained) > 0) {
        }
    if (!redraw) return false;
    redraw = 0;
    return true;
}
