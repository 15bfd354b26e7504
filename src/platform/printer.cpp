// The printer ports of this machine: a file or device written byte by byte, or a print command given each report.
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/write_all.h"

extern char** environ;

namespace {

struct PrinterPort {
    bool open;             // a file or device is open on `fd`, or a print command gathers bytes
    bool command;          // the port is a print command
    int fd;
    std::string command_text;  // what /bin/sh -c runs
    std::string gathered;      // the report the print command will receive
};

PrinterPort ports[printer_ports] = {{false, false, -1, {}, {}}, {false, false, -1, {}, {}}};

const char* const port_variables[printer_ports] = {"KORVALE_LPT1", "KORVALE_LPT2"};
const char* const port_files[printer_ports] = {"lpt1.prn", "lpt2.prn"};

const char* port_setting(int port) {
    const char* setting = std::getenv(port_variables[port]);
    return setting && setting[0] ? setting : port_files[port];
}

void close_port(PrinterPort& printer) {
    if (printer.fd >= 0) close(printer.fd);
    printer.fd = -1;
    printer.open = false;
    printer.command = false;
    printer.command_text.clear();
    printer.gathered.clear();
}

// Opens the port for a report unless it is open; 0 when it is, else the status saying why not.
uint8_t open_port(int port) {
    PrinterPort& printer = ports[port];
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
    int fd = ::open(setting, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return printer_time_out;
    printer.fd = fd;
    printer.command = false;
    printer.open = true;
    return 0;
}

bool regular_file(int fd) {
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

uint8_t port_status(int port) {
    uint8_t trouble = open_port(port);
    if (trouble) return trouble;
    const PrinterPort& printer = ports[port];
    if (!printer.command && regular_file(printer.fd)) {
        struct statvfs disk;
        if (fstatvfs(printer.fd, &disk) == 0 && disk.f_bavail == 0) return printer_ready | printer_out_of_paper;
    }
    return printer_ready;
}

uint8_t send_byte(int port, uint8_t byte) {
    uint8_t trouble = open_port(port);
    if (trouble) return trouble;
    PrinterPort& printer = ports[port];
    if (printer.command) {
        printer.gathered.push_back(static_cast<char>(byte));
        return printer_ready;
    }
    for (;;) {
        ssize_t written = write(printer.fd, &byte, 1);
        if (written == 1) return printer_ready;
        if (written < 0 && errno == EINTR) continue;
        // A disk that takes no more, or a file that may grow no further, is a printer out of paper.
        if (written < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
            return printer_ready | printer_out_of_paper;
        // The port is opened afresh for the next try.
        int fd = printer.fd;
        printer.fd = -1;
        printer.open = false;
        close(fd);
        return printer_time_out;
    }
}

// Runs the print command with the report on its standard input; its own output goes nowhere, as the
// screen belongs to the program. True when the command ended with status 0.
bool run_print_command(const std::string& command, const std::string& report) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char shell[] = "/bin/sh";
    char option[] = "-c";
    std::string text = command;
    char* arguments[] = {shell, option, &text[0], nullptr};
    pid_t child;
    int spawned = posix_spawn(&child, shell, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[0]);
    if (spawned != 0) {
        close(pipe_ends[1]);
        return false;
    }
    // A command that stops reading must not end the program: SIGPIPE is held back while writing, and one
    // that came is taken away before it is let through again.
    sigset_t pipe_signal, earlier;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &earlier);
    write_all(pipe_ends[1], report.data(), report.size());
    close(pipe_ends[1]);
    timespec no_wait{0, 0};
    while (sigtimedwait(&pipe_signal, nullptr, &no_wait) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &earlier, nullptr);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

uint8_t printer_end_report(uint16_t port) {
    if (port >= printer_ports) return printer_time_out;
    PrinterPort& printer = ports[port];
    if (!printer.open) return printer_ready;
    if (printer.command) {
        if (!run_print_command(printer.command_text, printer.gathered)) return printer_time_out;
    } else if (regular_file(printer.fd) && fsync(printer.fd) != 0) {
        return printer_time_out;
    }
    close_port(printer);
    return printer_ready;
}

void printer_drop_report(uint16_t port) {
    if (port < printer_ports) close_port(ports[port]);
}

void printer_reset() {
    for (PrinterPort& printer : ports) close_port(printer);
}
