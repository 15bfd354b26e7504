// Keys of the console utilities: a terminal on standard input in raw, no-echo mode with its escape sequences
// decoded, or a pipe read one byte per key; the terminal is given back on exit and on ending signals.
#include "platform/console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/dos_keys.h"
#include "platform/ending_signals.h"
#include "platform/key_decoder.h"
#include "platform/raw_input.h"

namespace {

SavedSignals saved;
termios original_modes;
volatile sig_atomic_t raw_mode_on = 0;
bool at_end = false;
bool exit_hook_installed = false;
KeyDecoder decoder;

void restore_modes() {
    if (!raw_mode_on) return;
    raw_mode_on = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &original_modes);
}

void on_ending_signal(int signal_number, siginfo_t* info, void*) {
    int saved_errno = errno;
    restore_modes();
    end_as_signal_would(saved, signal_number, info);
    errno = saved_errno;
}

void end_at_exit() { console_end(); }

// One byte from standard input; -1 at the end of the input or on an error.
int read_byte() {
    for (;;) {
        uint8_t byte = 0;
        ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count == 1) return byte;
        if (count < 0 && errno == EINTR) continue;
        return -1;
    }
}

// The next key from the terminal through the decoder; once the terminal is gone, the keys of the bytes
// already read, then -1.
int read_terminal_key() {
    if (!at_end) {
        int key = raw_input_next_key(decoder, STDIN_FILENO, -1);
        if (key >= 0) return key;
        at_end = true;
    }
    return decoder.input_length > 0 ? key_decoder_next(decoder, UINT64_MAX) : -1;
}

}  // namespace

int console_begin() {
    at_end = false;
    if (!isatty(STDIN_FILENO) || raw_mode_on) return 0;
    if (tcgetattr(STDIN_FILENO, &original_modes) != 0) return -1;
    termios modes = original_modes;
    // Raw input: no line editing, no echo, no signals from keys, ENTER as CR (13) as the PC gives it.
    // Output keeps its processing, so that "\n" still starts a new line.
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    modes.c_cflag |= CS8;
    modes.c_oflag |= OPOST;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    install_ending_handlers(saved, on_ending_signal);
    if (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0) {
        restore_saved_signals(saved);
        return -1;
    }
    raw_mode_on = 1;
    key_decoder_init(decoder, environment_locale_is_utf8());
    if (!exit_hook_installed) {
        std::atexit(end_at_exit);
        exit_hook_installed = true;
    }
    return 0;
}

void console_end() {
    if (!raw_mode_on) return;
    restore_modes();
    restore_saved_signals(saved);
}

int console_read_key() {
    int key = raw_mode_on ? read_terminal_key() : read_byte();
    return key < 0 ? key_escape : key;
}

int console_key_within(int wait_ms) {
    if (at_end) return -1;
    if (!raw_mode_on || decoder.input_length == 0) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, wait_ms) <= 0) return -1;
    }
    // The end of the input is no key here: only a key pressed gives a wait up.
    int key = raw_mode_on ? read_terminal_key() : read_byte();
    if (key < 0) at_end = true;
    return key;
}
