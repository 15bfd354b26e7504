// Ending a program as a signal would have, after its handler gave the terminal back.
#include "platform/ending_signals.h"

const int ending_signals[ending_signal_count] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};

void end_as_signal_would(int signal_number, const siginfo_t* info) {
    bool fault = (signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE ||
                  signal_number == SIGILL) &&
                 info != nullptr && info->si_code > 0;
    if (fault) return;
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal_number);
}
