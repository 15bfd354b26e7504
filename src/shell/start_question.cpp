// The one question korvale may put before its screen starts, asked on the terminal it was started from.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/ending_signals.h"
#include "shell/client_directory.h"

namespace {

// The terminal's modes while the question is asked, put back by a signal that ends the program there;
// process-wide because there is one terminal and a signal handler must reach its modes.
struct QuestionTerminal {
    termios modes_before;
    volatile sig_atomic_t modes_changed = 0;
    SavedSignals saved_signals;
};
QuestionTerminal question_terminal;

void put_modes_back() {
    if (!question_terminal.modes_changed) return;
    question_terminal.modes_changed = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &question_terminal.modes_before);
}

void on_ending_signal(int signal_number, siginfo_t* info, void*) {
    int saved_errno = errno;
    put_modes_back();
    end_as_signal_would(question_terminal.saved_signals, signal_number, info);
    errno = saved_errno;
}

// One byte from the terminal; -1 at its end.
int read_answer_byte() {
    for (;;) {
        unsigned char byte = 0;
        ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count == 1) return byte;
        if (count < 0 && errno == EINTR) continue;
        return -1;
    }
}

}  // namespace

StartAnswer ask_on_terminal(const std::string& question) {
    // Without a terminal to ask on, the program goes on as it always has.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &question_terminal.modes_before) != 0)
        return start_answer_no;
    termios modes = question_terminal.modes_before;
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    install_ending_handlers(question_terminal.saved_signals, on_ending_signal);
    if (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0) {
        restore_saved_signals(question_terminal.saved_signals);
        return start_answer_no;
    }
    question_terminal.modes_changed = 1;
    std::fputs(question.c_str(), stdout);
    std::fflush(stdout);
    StartAnswer answer = start_answer_no;
    for (;;) {
        int key = read_answer_byte();
        if (key == 'Y' || key == 'y') {
            answer = start_answer_yes;
            break;
        }
        constexpr int control_c = 3;
        constexpr int escape = 27;
        if (key == 'N' || key == 'n' || key == escape || key < 0) break;
        if (key == control_c) {
            answer = start_answer_quit;
            break;
        }
        std::fputs("\a", stdout);
        std::fflush(stdout);
    }
    std::fputs(answer == start_answer_yes ? "Y\r\n" : answer == start_answer_no ? "N\r\n" : "\r\n", stdout);
    std::fflush(stdout);
    put_modes_back();
    restore_saved_signals(question_terminal.saved_signals);
    return answer;
}
