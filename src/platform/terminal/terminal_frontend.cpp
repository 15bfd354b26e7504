// The front end for a real terminal: takes it in raw mode through ncursesw, reads and decodes its key bytes,
// rings its bell, and gives it back as it was on every way out.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ending_signals.h"
#include "platform/frontend.h"
#include "platform/raw_input.h"
#include "platform/terminal/terminal_probe.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_state.h"

TerminalState terminal;

namespace {

constexpr int key_ctrl_c = 3;

// The program's hold on the terminal, a part of the terminal's record.
TerminalState::Session& session = terminal.session;

void close_at_exit() { frontend_close(); }

// The terminal went away under the program: nothing can be shown or asked any more. The program keeps
// its work first; a hang-up signal then ends it as the signal would, the end of its input with status 1.
[[noreturn]] void terminal_lost(int signal_number) {
    if (session.hangup_hook) session.hangup_hook();
    frontend_close();
    if (signal_number) raise_unblocked(signal_number);
    std::exit(1);
}

// Whether a key, or the start of one, is already there: bytes in the decoder or on the terminal's input.
// Asked without waiting.
bool input_waiting() {
    if (terminal.decoder.input_length > 0) return true;
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && input.revents != 0;
}

// Sends the frame held back, if any: the terminal then shows the screen as the program last drew it.
void present_owed() {
    if (session.frame_owed || session.repaint_owed) terminal_present(session.repaint_owed);
    session.frame_owed = session.repaint_owed = false;
}

// ESC or Ctrl-C at the notice of a terminal too small: the program ends as at the end of its input,
// its work kept, and says why on the terminal given back.
[[noreturn]] void leave_at_size_notice() {
    if (session.hangup_hook) session.hangup_hook();
    frontend_close();
    std::fprintf(stderr, "korvale ended: the terminal was smaller than %d x %d.\n", screen_columns, screen_rows);
    std::exit(1);
}

void arm_signal_handlers(const termios& original_modes) {
    // What a signal handler writes to give the screen back, and to take it again after a stop.
    session.restore_bytes = terminal_capability("Se") + terminal_capability("sgr0") + terminal_capability("cnorm") +
                    terminal_capability("rmcup");
    session.resume_bytes = terminal_capability("smcup");
    TerminalSignalSetup setup{};
    setup.original_modes = original_modes;
    tcgetattr(STDIN_FILENO, &setup.program_modes);
    setup.restore = session.restore_bytes.c_str();
    setup.restore_length = session.restore_bytes.size();
    setup.resume = session.resume_bytes.c_str();
    setup.resume_length = session.resume_bytes.size();
    terminal_signals_arm(setup);
}

}  // namespace

int frontend_open() {
    if (terminal.open) return 0;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "korvale needs a terminal: its standard input and output must both be a terminal.\n");
        return -1;
    }
    terminal = TerminalState{};
    session.frame_owed = session.repaint_owed = false;
    // Only a UTF-8 locale is taken from the environment; any other leaves the C locale, so that the
    // character classes of bytes from 0x80 up stay those of the C locale for the whole program.
    terminal.utf8 = environment_locale_is_utf8();
    if (terminal.utf8) std::setlocale(LC_CTYPE, "");

    termios original_modes{};
    tcgetattr(STDIN_FILENO, &original_modes);
    // Handlers go in before ncurses starts, so that it leaves resizes and stops to them.
    terminal.wake_fd = terminal_signals_install();
    TerminalProbe probe = terminal_probe();
    if (probe != TerminalProbe::usable) {
        const char* name = std::getenv("TERM");
        if (name == nullptr) name = "(not set)";
        if (probe == TerminalProbe::unknown)
            std::fprintf(stderr, "korvale needs a terminal that it knows: TERM=%s is not one.\n", name);
        else
            std::fprintf(stderr, "korvale needs a terminal that can move its cursor: TERM=%s cannot.\n", name);
        terminal_signals_remove();
        // The failed lookup keeps memory that only this lets go; the program cannot run, so it ends here
        // with the status it would have ended with.
        terminal_probe_exit(1);
    }
    session.curses_screen = newterm(nullptr, stdout, stdin);
    if (session.curses_screen == nullptr) {
        std::fprintf(stderr, "korvale cannot take the terminal.\n");
        terminal_signals_remove();
        return -1;
    }
    set_term(session.curses_screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the key bytes are decoded here, not by ncurses
    // ncurses has sent what sets the terminal up (its own screen, the scrolling region); it draws
    // nothing itself: terminal_present does, and nothing is cleared before the first paint, which
    // writes every cell.
    terminal.open = true;

    terminal.colours = terminal_colours_from_count(has_colors(), tigetnum("colors"));
    terminal.has_cursor_style = !terminal_capability("Ss").empty();
    key_decoder_init(terminal.decoder, terminal.utf8);
    terminal.cursor_mode = -1;
    terminal_output_prepare();
    pc_reset(terminal.colours == TerminalColours::none);

    arm_signal_handlers(original_modes);
    if (!session.exit_hook_installed) {
        std::atexit(close_at_exit);
        session.exit_hook_installed = true;
    }
    // The first frame is painted when the program first shows its screen; a terminal too small for it
    // shows why at once.
    terminal_read_size();
    if (terminal.too_small) terminal_present(true);
    return 0;
}

void frontend_close() {
    if (!terminal.open) return;
    terminal.open = false;
    terminal_output_release();
    std::string reset_style = terminal_capability("Se");
    if (!reset_style.empty()) putp(reset_style.c_str());
    curs_set(1);
    endwin();
    std::fflush(stdout);
    terminal_signals_remove();
    delscreen(session.curses_screen);
    session.curses_screen = nullptr;
}

// Keys typed ahead are answered without a frame each: while input is waiting the frame is only owed, and
// the terminal gets the last one when the keys are all taken (frontend_read_key, before it waits).
void frontend_present() {
    if (!terminal.open) return;
    if (terminal_signals_redraw_pending()) {
        terminal_read_size();
        session.repaint_owed = true;
    }
    session.frame_owed = true;
    if (!input_waiting()) present_owed();
}

void frontend_on_hangup(void (*keep_work)()) {
    session.hangup_hook = keep_work;
    terminal_signals_keep_work_on_hangup(keep_work != nullptr);
}

void frontend_on_fault(void (*keep_copies)()) { terminal_signals_keep_on_fault(keep_copies); }

void frontend_act_on_hangup() {
    if (!terminal.open) return;
    if (int signal_number = terminal_signals_hangup_pending()) terminal_lost(signal_number);
}

int frontend_read_key() {
    if (!terminal.open) return key_escape;
    for (;;) {
        frontend_act_on_hangup();
        if (terminal_signals_redraw_pending()) {
            terminal_read_size();
            session.repaint_owed = true;
        }
        if ((session.frame_owed || session.repaint_owed) && !input_waiting()) present_owed();
        int key = raw_input_next_key(terminal.decoder, STDIN_FILENO, terminal.wake_fd);
        if (key == raw_input_woken) continue;
        if (key == raw_input_ended) terminal_lost(0);
        // Keys typed while the screen cannot be seen are not acted on, but for the two that leave, as the
        // notice says.
        if (terminal.too_small) {
            if (key == key_escape || key == key_ctrl_c) leave_at_size_notice();
            continue;
        }
        return key;
    }
}

bool frontend_key_waiting() {
    if (!terminal.open) return false;
    frontend_act_on_hangup();
    if (terminal.decoder.input_length > 0) return true;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A terminal gone counts as a key: the read that follows finds it gone and keeps the work.
    return poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void frontend_beep() {
    if (!terminal.open) return;
    terminal_bell();
}
