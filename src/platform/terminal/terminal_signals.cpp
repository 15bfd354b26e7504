// The signal handlers of the terminal front end: resize and continue wake the key read; ending signals give
// the terminal back and then end the program as the signal would have.
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ending_signals.h"

namespace {

struct SavedAction {
    int signal;
    struct sigaction action;
};
SavedAction saved_actions[ending_signal_count + 3];
int saved_action_count = 0;

TerminalSignalSetup setup;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t redraw = 0;
int wake_pipe[2] = {-1, -1};

void write_all(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

void give_terminal_back() {
    if (!armed) return;
    write_all(setup.restore, setup.restore_length);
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

const struct sigaction* earlier_action(int signal_number) {
    for (int i = 0; i < saved_action_count; ++i)
        if (saved_actions[i].signal == signal_number) return &saved_actions[i].action;
    return nullptr;
}

void on_ending_signal(int signal_number, siginfo_t* info, void*) {
    int saved_errno = errno;
    give_terminal_back();
    armed = 0;
    // The signal's earlier disposition (the default, or a sanitizer's report) now runs as it would have.
    const struct sigaction* earlier = earlier_action(signal_number);
    if (earlier) sigaction(signal_number, earlier, nullptr);
    else signal(signal_number, SIG_DFL);
    end_as_signal_would(signal_number, info);
    errno = saved_errno;
}

void on_stop(int) {
    int saved_errno = errno;
    bool was_armed = armed;
    give_terminal_back();
    signal(SIGTSTP, SIG_DFL);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(SIGTSTP);
    // Here the program runs again: take the terminal back and draw everything.
    struct sigaction again {};
    again.sa_handler = on_stop;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (was_armed) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &setup.program_modes);
        write_all(setup.resume, setup.resume_length);
    }
    wake();
    errno = saved_errno;
}

void on_wake(int) {
    int saved_errno = errno;
    wake();
    errno = saved_errno;
}

void install_action(int signal_number, struct sigaction& action) {
    sigemptyset(&action.sa_mask);
    SavedAction& saved = saved_actions[saved_action_count++];
    saved.signal = signal_number;
    sigaction(signal_number, &action, &saved.action);
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    install_action(signal_number, action);
}

void install_ending(int signal_number) {
    struct sigaction action {};
    action.sa_sigaction = on_ending_signal;
    action.sa_flags = SA_SIGINFO;
    install_action(signal_number, action);
}

}  // namespace

int terminal_signals_install() {
    if (saved_action_count > 0) return wake_pipe[0];
    if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0) {
        for (int fd : wake_pipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    for (int signal_number : ending_signals) {
        struct sigaction current {};
        sigaction(signal_number, nullptr, &current);
        // A signal ignored when the program started (nohup) stays ignored.
        if (current.sa_handler == SIG_IGN) continue;
        install_ending(signal_number);
    }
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
    for (int i = 0; i < saved_action_count; ++i) sigaction(saved_actions[i].signal, &saved_actions[i].action, nullptr);
    saved_action_count = 0;
}

bool terminal_signals_redraw_pending() {
    char drained[64];
    if (wake_pipe[0] >= 0)
        while (read(wake_pipe[0], drained, sizeof drained) > 0) {
        }
    if (!redraw) return false;
    redraw = 0;
    return true;
}
