// The printer ports of this machine: a file or device written in blocks, or a print command given each report.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/ending_signals.h"
#include "platform/frontend.h"

extern char** environ;

namespace {

// The bytes a port was sent wait in `pending` and are written as a block: a device's at each line end, a
// file's when its report ends; both when the status is read and when the block is full. A byte whose
// block the port did not take is answered with the trouble and not kept, so that it is sent again; the
// bytes before it stay pending, and are written first at the next byte, status or end.
struct PrinterPort {
    bool open;             // a file or device is open on `fd`, or a print command gathers bytes
    bool command;          // the port is a print command
    bool whole_report;     // a regular file: written once the report ends
    bool stuck;            // the last block was not taken whole: the next byte writes the rest first
    bool lost;             // the file's close reported a late write error: the report is not known whole
    int fd;
    std::string command_text;  // what /bin/sh -c runs
    std::string gathered;      // the report the print command will receive
    std::string pending;       // bytes sent to a file or device and not yet written
};

struct Printers {
    PrinterPort ports[printer_ports];
    // Print commands that outlasted the wait: left to end on their own, and reaped once they have.
    std::vector<pid_t> commands_left;
    // The write end of the pipe a print command reads its report from, while it is being given.
    int command_input;
};

// The printer ports of the one emulated PC: they stay open from byte to byte of a report, which the
// program sends through the BIOS service one byte per call, and the commands they started outlive it.
Printers printers = {{{false, false, false, false, false, -1, {}, {}, {}},
                      {false, false, false, false, false, -1, {}, {}, {}}},
                     {},
                     -1};

constexpr char port_variables[printer_ports][13] = {"KORVALE_LPT1", "KORVALE_LPT2"};
constexpr char port_files[printer_ports][9] = {"lpt1.prn", "lpt2.prn"};

constexpr char wait_variable[] = "KORVALE_PRINT_TIMEOUT";
constexpr uint64_t default_wait_ms = 30000;
constexpr uint64_t longest_wait_seconds = 24 * 60 * 60;
// How often a wait looks whether the terminal went away, when no signal cut it short, and whether a print
// command has ended.
constexpr int wait_slice_ms = 100;
constexpr int command_poll_ms = 10;
// The most bytes a port holds before it writes them, line end or not.
constexpr size_t block_bytes = 4096;
constexpr size_t report_block_bytes = 65536;

const char* port_setting(int port) {
    const char* setting = std::getenv(port_variables[port]);
    return setting && setting[0] ? setting : port_files[port];
}

// How long a printer may take no byte, or a print command may run, before it is reported not ready:
// KORVALE_PRINT_TIMEOUT seconds (a whole number from 1), else 30 seconds.
uint64_t wait_limit_ms() {
    const char* setting = std::getenv(wait_variable);
    if (!setting || !*setting) return default_wait_ms;
    char* end = nullptr;
    long long seconds = std::strtoll(setting, &end, 10);
    if (*end || seconds < 1 || static_cast<unsigned long long>(seconds) > longest_wait_seconds) return default_wait_ms;
    return static_cast<uint64_t>(seconds) * 1000;
}

// One step of a wait: a hang-up that came is acted on at once, then the wait goes on for at most
// `slice_ms`, or until `fd` (none when -1) is ready for `events`. False once the deadline has passed.
bool wait_step(int fd, short events, uint64_t deadline, int slice_ms) {
    frontend_act_on_hangup();
    uint64_t now = monotonic_ms();
    if (now >= deadline) return false;
    pollfd waited{fd, events, 0};
    poll(&waited, fd >= 0 ? 1 : 0, static_cast<int>(std::min<uint64_t>(deadline - now, static_cast<uint64_t>(slice_ms))));
    return true;
}

// Writes every byte to the non-blocking `fd`, waiting for it to take them until the deadline, which moves
// on by `renew_ms` whenever some are taken (when not 0); 0, or the errno of the write that failed
// (ETIMEDOUT when the time ran out). `taken`, when given, counts the bytes written.
int write_until(int fd, const char* bytes, size_t length, uint64_t deadline, uint64_t renew_ms = 0,
                size_t* taken = nullptr) {
    while (length > 0) {
        ssize_t written = write(fd, bytes, length);
        if (written > 0) {
            bytes += written;
            length -= static_cast<size_t>(written);
            if (taken) *taken += static_cast<size_t>(written);
            if (renew_ms) deadline = monotonic_ms() + renew_ms;
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_step(fd, POLLOUT, deadline, wait_slice_ms)) return ETIMEDOUT;
            continue;
        }
        return written < 0 ? errno : EIO;
    }
    return 0;
}

void reap_commands_left() {
    printers.commands_left.erase(std::remove_if(printers.commands_left.begin(), printers.commands_left.end(),
                                       [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
                        printers.commands_left.end());
}

void close_command_input() {
    if (printers.command_input >= 0) close(printers.command_input);
    printers.command_input = -1;
}

void close_port(PrinterPort& printer) {
    if (printer.fd >= 0) close(printer.fd);
    printer.fd = -1;
    printer.open = false;
    printer.command = false;
    printer.whole_report = false;
    printer.stuck = false;
    printer.lost = false;
    printer.command_text.clear();
    printer.gathered.clear();
    printer.pending.clear();
}

bool regular_file(int fd) {
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Opens the port for a report unless it is open; 0 when it is, else the status saying why not.
uint8_t open_port(int port) {
    PrinterPort& printer = printers.ports[port];
    // A report the file may not have taken whole is never said to be through: it can only be dropped.
    if (printer.lost) return printer_time_out;
    if (printer.open) return 0;
    const char* setting = port_setting(port);
    if (setting[0] == '|') {
        // A command of blanks only has nothing to run.
        const char* command = setting + 1;
        while (*command == ' ') ++command;
        if (!*command) return printer_time_out;
        printer.command = true;
        printer.command_text = command;
        printer.open = true;
        printer.gathered.clear();
        return 0;
    }
    // Opened without waiting: a device or FIFO nobody reads is not ready now, and one that stops taking
    // bytes is waited for only as long as a printer is.
    int fd = ::open(setting, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return printer_time_out;
    printer.fd = fd;
    printer.command = false;
    printer.whole_report = regular_file(fd);
    printer.open = true;
    return 0;
}

// Writes the port's pending bytes; printer_ready, or the trouble that stopped them, the bytes not taken
// still pending.
uint8_t write_pending(PrinterPort& printer) {
    if (printer.pending.empty()) return printer_ready;
    size_t taken = 0;
    const uint64_t wait_ms = wait_limit_ms();
    int error = write_until(printer.fd, printer.pending.data(), printer.pending.size(), monotonic_ms() + wait_ms,
                            wait_ms, &taken);
    printer.pending.erase(0, taken);
    printer.stuck = error != 0;
    if (error == 0) return printer_ready;
    // A disk that takes no more, or a file that may grow no further, is a printer out of paper.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) return printer_ready | printer_out_of_paper;
    // A printer that took nothing for the whole wait stays open, to go on where it stopped.
    if (error == ETIMEDOUT) return printer_time_out;
    // Otherwise (a reader gone: EPIPE) the port is opened afresh for the next try, the bytes kept.
    int fd = printer.fd;
    printer.fd = -1;
    printer.open = false;
    close(fd);
    return printer_time_out;
}

uint8_t port_status(int port) {
    uint8_t trouble = open_port(port);
    if (trouble) return trouble;
    PrinterPort& printer = printers.ports[port];
    if (printer.command) return printer_ready;
    uint8_t written = write_pending(printer);
    if (written & printer_trouble) return written;
    if (printer.whole_report) {
        struct statvfs disk;
        if (fstatvfs(printer.fd, &disk) == 0 && disk.f_bavail == 0) return printer_ready | printer_out_of_paper;
    }
    return printer_ready;
}

uint8_t send_byte(int port, uint8_t byte) {
    uint8_t trouble = open_port(port);
    if (trouble) return trouble;
    PrinterPort& printer = printers.ports[port];
    if (printer.command) {
        printer.gathered.push_back(static_cast<char>(byte));
        return printer_ready;
    }
    if (printer.stuck) {
        uint8_t written = write_pending(printer);
        if (written & printer_trouble) return written;
    }
    printer.pending.push_back(static_cast<char>(byte));
    bool block_ends = printer.whole_report ? printer.pending.size() >= report_block_bytes
                                           : byte == '\n' || printer.pending.size() >= block_bytes;
    if (!block_ends) return printer_ready;
    uint8_t written = write_pending(printer);
    // The byte is answered as the block it ended was: when that was not taken whole, it is sent again.
    if ((written & printer_trouble) && !printer.pending.empty()) printer.pending.pop_back();
    return written;
}

// Bytes for a print command or a file port in its report go in with one append up to the byte that
// ends the file's block; that byte, and every byte of a device or a port that did not take its last
// block, goes through send_byte, which writes the block and answers for it.
uint8_t send_run(int port, const char* bytes, size_t length, size_t& sent) {
    sent = 0;
    while (sent < length) {
        uint8_t trouble = open_port(port);
        if (trouble) return trouble;
        PrinterPort& printer = printers.ports[port];
        const size_t left = length - sent;
        if (printer.command) {
            printer.gathered.append(bytes + sent, left);
            sent = length;
            break;
        }
        const size_t room = report_block_bytes > printer.pending.size() ? report_block_bytes - printer.pending.size() : 0;
        if (printer.whole_report && !printer.stuck && room > 1) {
            const size_t run = std::min(left, room - 1);
            printer.pending.append(bytes + sent, run);
            sent += run;
            continue;
        }
        const uint8_t status = send_byte(port, static_cast<uint8_t>(bytes[sent]));
        if (status & printer_trouble) return status;
        ++sent;
    }
    return printer_ready;
}

// Runs the print command with the report on its standard input; its own output goes nowhere, as the
// screen belongs to the program. True when the command ended with status 0 within the wait; one that
// takes longer is left to end on its own.
bool run_print_command(const std::string& command, const std::string& report) {
    reap_commands_left();
    uint64_t deadline = monotonic_ms() + wait_limit_ms();
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The command gets the signals this program ignores with their usual actions.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal_number : write_signals) sigaddset(&defaults, signal_number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    char shell[] = "/bin/sh";
    char option[] = "-c";
    std::string text = command;
    char* arguments[] = {shell, option, &text[0], nullptr};
    pid_t child;
    int spawned = posix_spawn(&child, shell, &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipe_ends[0]);
    if (spawned != 0) {
        close(pipe_ends[1]);
        return false;
    }
    printers.commands_left.push_back(child);
    // A command that stops reading (EPIPE) is not fed further; its status says how it went.
    close_command_input();
    printers.command_input = pipe_ends[1];
    fcntl(printers.command_input, F_SETFL, O_NONBLOCK);
    int error = write_until(printers.command_input, report.data(), report.size(), deadline);
    close_command_input();
    if (error == ETIMEDOUT) return false;
    for (;;) {
        int status = 0;
        pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            printers.commands_left.erase(std::find(printers.commands_left.begin(), printers.commands_left.end(), child));
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (ended < 0 && errno != EINTR) return false;
        if (!wait_step(-1, 0, deadline, command_poll_ms)) return false;
    }
}

}  // namespace

void bios_printer_service(Registers& regs) {
    uint8_t function = static_cast<uint8_t>(regs.ax >> 8);
    uint8_t status = printer_time_out;
    if (regs.dx < printer_ports) {
        int port = regs.dx;
        if (function == printer_send) {
            status = send_byte(port, static_cast<uint8_t>(regs.ax & 0xFF));
        } else if (function == printer_initialise || function == printer_read_status) {
            status = port_status(port);
        } else {
            return;
        }
    }
    regs.ax = static_cast<uint16_t>((status << 8) | (regs.ax & 0xFF));
}

uint8_t printer_send_bytes(uint16_t port, const char* bytes, size_t length, size_t& sent) {
    sent = 0;
    if (port >= printer_ports) return length ? printer_time_out : printer_ready;
    return send_run(port, bytes, length, sent);
}

uint8_t printer_end_report(uint16_t port) {
    if (port >= printer_ports) return printer_time_out;
    PrinterPort& printer = printers.ports[port];
    if (!printer.open && printer.pending.empty()) return printer_ready;
    // A device whose reader went away is opened again for the bytes it did not take.
    uint8_t trouble = open_port(port);
    if (trouble) return trouble;
    if (printer.command) {
        if (!run_print_command(printer.command_text, printer.gathered)) return printer_time_out;
    } else {
        uint8_t written = write_pending(printer);
        if (written & printer_trouble) return written;
        // A spool file needs no sync; a write error the file system reports late (as NFS does) comes with
        // the close, and is the printer's trouble.
        if (printer.whole_report) {
            const int fd = printer.fd;
            printer.fd = -1;
            if (close(fd) != 0) {
                printer.lost = true;
                return printer_time_out;
            }
        }
    }
    close_port(printer);
    return printer_ready;
}

void printer_drop_report(uint16_t port) {
    if (port < printer_ports) close_port(printers.ports[port]);
}

void printer_reset() {
    for (PrinterPort& printer : printers.ports) close_port(printer);
    close_command_input();
    reap_commands_left();
}
