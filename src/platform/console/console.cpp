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

// The console the utility reads its keys from; the signal handler reads `raw_mode_on` and the modes.
struct Console {
    SavedSignals saved;
    termios original_modes;
    volatile sig_atomic_t raw_mode_on;
    bool at_end;
    bool exit_hook_installed;
    KeyDecoder decoder;
};

// The one console of the process, which an ending signal gives back in its own modes.
Console console = {};

void restore_modes() {
    if (!console.raw_mode_on) return;
    console.raw_mode_on = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &console.original_modes);
}

void on_ending_signal(int signal_number, siginfo_t* info, void*) {
    int saved_errno = errno;
    restore_modes();
    end_as_signal_would(console.saved, signal_number, info);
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
    if (!console.at_end) {
        int key = raw_input_next_key(console.decoder, STDIN_FILENO, -1);
        if (key >= 0) return key;
        console.at_end = true;
    }
    return console.decoder.input_length > 0 ? key_decoder_next(console.decoder, UINT64_MAX) : -1;
}

}  // namespace

int console_begin() {
    console.at_end = false;
    if (!isatty(STDIN_FILENO) || console.raw_mode_on) return 0;
    if (tcgetattr(STDIN_FILENO, &console.original_modes) != 0) return -1;
    termios modes = console.original_modes;
    // Raw input: no line editing, no echo, no signals from keys, ENTER as CR (13) as the PC gives it.
    // Output keeps its processing, so that "\n" still starts a new line.
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    modes.c_cflag |= CS8;
    modes.c_oflag |= OPOST;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    install_ending_handlers(console.saved, on_ending_signal);
    if (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0) {
        restore_saved_signals(console.saved);
        return -1;
    }
    console.raw_mode_on = 1;
    key_decoder_init(console.decoder, environment_locale_is_utf8());
    if (!console.exit_hook_installed) {
        std::atexit(end_at_exit);
        console.exit_hook_installed = true;
    }
    return 0;
}

void console_end() {
    if (!console.raw_mode_on) return;
    restore_modes();
    restore_saved_signals(console.saved);
}

int console_read_key() {
    int key = console.raw_mode_on ? read_terminal_key() : read_byte();
    return key < 0 ? key_escape : key;
}

int console_key_within(int wait_ms) {
    if (console.at_end) return -1;
    if (!console.raw_mode_on || console.decoder.input_length == 0) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, wait_ms) <= 0) return -1;
    }
    // The end of the input is no key here: only a key pressed gives a wait up.
    int key = console.raw_mode_on ? read_terminal_key() : read_byte();
    if (key < 0) console.at_end = true;
    return key;
}
