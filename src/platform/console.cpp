// Keys of the console utilities: a terminal on standard input in raw, no-echo mode with its escape sequences
// decoded, or a pipe read one byte per key; the terminal is given back on exit and on ending signals.
#include "platform/console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/ending_signals.h"
#include "platform/key_decoder.h"

namespace {

constexpr int key_escape = 27;

struct sigaction earlier_actions[ending_signal_count];

termios original_modes;
volatile sig_atomic_t raw_mode_on = 0;
bool from_terminal = false;
bool at_end = false;
bool exit_hook_installed = false;
KeyDecoder decoder;

uint64_t now_ms() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// Whether the locale the utility runs in speaks UTF-8, from the environment as the C library would read it.
bool locale_is_utf8() {
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        return std::strstr(value, "UTF-8") || std::strstr(value, "utf8") || std::strstr(value, "UTF8") ||
               std::strstr(value, "utf-8");
    }
    return false;
}

void restore_modes() {
    if (!raw_mode_on) return;
    raw_mode_on = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &original_modes);
}

void on_ending_signal(int signal_number, siginfo_t* info, void*) {
    int saved_errno = errno;
    restore_modes();
    for (int i = 0; i < ending_signal_count; ++i)
        if (ending_signals[i] == signal_number) sigaction(signal_number, &earlier_actions[i], nullptr);
    end_as_signal_would(signal_number, info);
    errno = saved_errno;
}

void install_signal_handlers() {
    for (int i = 0; i < ending_signal_count; ++i) {
        struct sigaction action {};
        action.sa_sigaction = on_ending_signal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(ending_signals[i], nullptr, &earlier_actions[i]);
        if (earlier_actions[i].sa_handler == SIG_IGN) continue;  // ignored from the start (nohup): stays so
        sigaction(ending_signals[i], &action, nullptr);
    }
}

void remove_signal_handlers() {
    for (int i = 0; i < ending_signal_count; ++i)
        sigaction(ending_signals[i], &earlier_actions[i], nullptr);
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

// The next key from the terminal through the decoder; -1 when the terminal is gone.
int read_terminal_key() {
    for (;;) {
        int key = key_decoder_next(decoder, now_ms());
        if (key >= 0) return key;
        if (at_end) return decoder.input_length > 0 ? key_decoder_next(decoder, UINT64_MAX) : -1;
        struct pollfd wait_input = {STDIN_FILENO, POLLIN, 0};
        int ready = poll(&wait_input, 1, key_decoder_wait_ms(decoder, now_ms()));
        if (ready < 0 && errno != EINTR) at_end = true;
        if (ready <= 0) continue;
        uint8_t bytes[64];
        size_t room = key_decoder_input_max - decoder.input_length;
        if (room > sizeof bytes) room = sizeof bytes;
        if (room == 0) continue;
        ssize_t count = read(STDIN_FILENO, bytes, room);
        if (count > 0) key_decoder_feed(decoder, bytes, static_cast<size_t>(count), now_ms());
        else if (count == 0 || (errno != EINTR && errno != EAGAIN)) at_end = true;
    }
}

}  // namespace

int console_begin() {
    at_end = false;
    from_terminal = isatty(STDIN_FILENO) != 0;
    if (!from_terminal || raw_mode_on) return 0;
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
    install_signal_handlers();
    if (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0) {
        remove_signal_handlers();
        return -1;
    }
    raw_mode_on = 1;
    key_decoder_init(decoder, locale_is_utf8());
    if (!exit_hook_installed) {
        std::atexit(end_at_exit);
        exit_hook_installed = true;
    }
    return 0;
}

void console_end() {
    if (!raw_mode_on) return;
    restore_modes();
    remove_signal_handlers();
}

int console_read_key() {
    int key = raw_mode_on ? read_terminal_key() : read_byte();
    return key < 0 ? key_escape : key;
}
