// Keys of the console utilities: one byte per key from a pipe, decoded keys from a terminal in raw mode,
// and the terminal's modes given back by console_end and by an ending signal.
#include <gtest/gtest.h>

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/dos_keys.h"

namespace {

// Standard input replaced by `fd` for the life of the object.
struct StdinFrom {
    // A duplicate of the original standard input, owned by this object until the destructor puts
    // it back.
    int saved;
    // The duplicate is made before the body runs, because dup2 closes whatever descriptor 0
    // referred to. The caller keeps `fd` and closes it.
    explicit StdinFrom(int fd) : saved(dup(STDIN_FILENO)) { dup2(fd, STDIN_FILENO); }
    ~StdinFrom() {
        dup2(saved, STDIN_FILENO);
        close(saved);
    }
};

// A failed ASSERT leaves only this helper, not the test that called it. The texts are a few bytes,
// so they fit the pipe's or terminal's buffer and can be written before anyone reads.
void write_text(int fd, const std::string& text) {
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// Compares field by field, since a memcmp of the whole structure would also compare padding. c_cc
// is included because it holds VMIN and VTIME, which govern raw reads.
bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The pipe carries six bytes and nine keys are read, so the last three are the 27 given at the end
// of input. The arrow sequence stays three separate keys and 0x7F stays 0x7F, whereas a terminal
// decodes both.
TEST(ConsoleKeys, PipeGivesOneBytePerKeyAndEscapeAtTheEnd) {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    write_text(pipe_fds[1], "y\r\033[A\x7F");
    // With the writing end still open, the seventh read would wait for more instead of meeting the
    // end of the file.
    close(pipe_fds[1]);
    StdinFrom input(pipe_fds[0]);
    EXPECT_EQ(console_begin(), 0);
    std::vector<int> keys;
    for (int i = 0; i < 9; ++i) keys.push_back(console_read_key());
    EXPECT_EQ(keys, (std::vector<int>{'y', '\r', 27, '[', 'A', 0x7F, 27, 27, 27}));
    console_end();
    close(pipe_fds[0]);
}

// A pseudo-terminal pair: the test types into the master, and the slave serves as the utility's
// standard input.
struct Pty {
    int master = -1, slave = -1;
    Pty() { EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
    ~Pty() {
        close(master);
        close(slave);
    }
};

TEST(ConsoleKeys, TerminalIsRawWithoutEchoKeepsNewLinesAndDecodesSequences) {
    Pty pty;
    termios before{};
    ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
    // Declared after the Pty and so destroyed before it: standard input is restored before the
    // slave is closed.
    StdinFrom input(pty.slave);
    ASSERT_EQ(console_begin(), 0);

    termios during{};
    ASSERT_EQ(tcgetattr(pty.slave, &during), 0);
    // ICANON would hold keys back until a line is complete, ECHO would show them, and ISIG would
    // turn Ctrl-C into a signal instead of key 3.
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_NE(during.c_oflag & OPOST, 0u) << "\"\\n\" must still start a new line";
    EXPECT_EQ(during.c_iflag & ICRNL, 0u) << "ENTER arrives as 13";

    // Seven keys in one write, so the decoder must find where each sequence ends: up arrow, F1,
    // Shift-F5, ENTER as 13, 0x7F turned into 8, Ctrl-C as 3 and a plain letter.
    write_text(pty.master, "\033[A\033OP\033[15;2~\r\x7F\x03n");
    std::vector<int> keys;
    for (int i = 0; i < 7; ++i) keys.push_back(console_read_key());
    EXPECT_EQ(keys, (std::vector<int>{key_extended | 0x48, key_extended | 0x3B,
                                      key_extended | 0x58, 13, 8, 3, 'n'}));
    // Sent only after the other keys are read, so nothing follows the ESC and only the passing of
    // time can tell it from the start of a sequence.
    write_text(pty.master, "\033");
    EXPECT_EQ(console_read_key(), 27) << "a lone ESC after the escape time";

    console_end();
    termios after{};
    ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
    EXPECT_TRUE(same_modes(before, after));
    console_end();  // a second call changes nothing
    ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
    EXPECT_TRUE(same_modes(before, after));
}

// How the child of a signal test ends itself.
enum class Ending { sent_signal, processor_fault };

// Each case runs in a forked child, as the signal has to end the process. The parent keeps the
// slave open and can compare its modes after the child is gone.
TEST(ConsoleKeys, EndingSignalGivesTheTerminalBackAndStillEndsTheUtility) {
    struct Case {
        int signal_number;
        Ending ending;
    } cases[] = {{SIGTERM, Ending::sent_signal}, {SIGHUP, Ending::sent_signal},    {SIGINT, Ending::sent_signal},
                 {SIGQUIT, Ending::sent_signal}, {SIGSEGV, Ending::sent_signal},   {SIGSEGV, Ending::processor_fault}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << c.signal_number << (c.ending == Ending::processor_fault ? " (fault)" : ""));
        Pty pty;
        termios before{};
        ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(pty.slave, STDIN_FILENO);
            // _exit leaves without running the exit handlers and flushing the output buffers that
            // the child inherited from the test program. Status 3 means the console could not be
            // set up.
            if (console_begin() != 0) _exit(3);
            if (c.ending == Ending::sent_signal) raise(c.signal_number);
            else {
                // Address 8 lies in the first page, which is normally unmapped, so the write
                // raises a real SIGSEGV. The volatile qualifiers keep the compiler from dropping
                // the write or foreseeing the address.
                volatile int* volatile unmapped = reinterpret_cast<volatile int*>(static_cast<uintptr_t>(8));
                *unmapped = 1;
            }
            _exit(4);  // not reached: the signal ends the utility
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A fault may end in the sanitizer's report, which exits with a status of its own or aborts.
        bool ended_by_signal = WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number;
        // Status 4 is excluded because it means that the child ran on past the signal.
        bool ended_by_report = c.signal_number == SIGSEGV &&
                               ((WIFEXITED(status) && WEXITSTATUS(status) != 4 && WEXITSTATUS(status) != 0) ||
                                (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT));
        EXPECT_TRUE(ended_by_signal || ended_by_report) << "status " << status;
        termios after{};
        ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
        EXPECT_TRUE(same_modes(before, after));
    }
}

}  // namespace
