// Draws the displayed text buffer and the cursor on the terminal: the terminal's sequences are read from
// its database once, and each update, only the cells that changed and the cursor, goes out in one write.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal/terminal_glyphs.h"
#include "platform/terminal/terminal_state.h"
#include "platform/terminal/terminal_update.h"
#include "platform/write_all.h"

namespace {

// Cursor shapes by number of the terminals that set them so (DECSCUSR): blinking block and underline.
constexpr int cursor_style_block = 1;
constexpr int cursor_style_underline = 3;

enum CursorMode { cursor_hidden = 0, cursor_underline = 1, cursor_insert = 2 };

// The terminal's output state, a part of the terminal's record.
TerminalState::Output& output = terminal.output;


// A capability's bytes without the delays some descriptions ask for ($<5>): no terminal that korvale
// supports needs them.
std::string without_delays(const char* value) {
    std::string bytes;
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return bytes;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        bytes += *p;
    }
    return bytes;
}


std::string format_with_database(const std::string& sequence, int first, int second) {
    return without_delays(tiparm(sequence.c_str(), first, second));
}

chtype line_character(LineGlyph line) {
    switch (line) {
    case LineGlyph::horizontal: return ACS_HLINE;
    case LineGlyph::vertical: return ACS_VLINE;
    case LineGlyph::upper_left: return ACS_ULCORNER;
    case LineGlyph::upper_right: return ACS_URCORNER;
    case LineGlyph::lower_left: return ACS_LLCORNER;
    case LineGlyph::lower_right: return ACS_LRCORNER;
    case LineGlyph::left_tee: return ACS_LTEE;
    case LineGlyph::right_tee: return ACS_RTEE;
    case LineGlyph::top_tee: return ACS_TTEE;
    case LineGlyph::bottom_tee: return ACS_BTEE;
    case LineGlyph::cross: return ACS_PLUS;
    case LineGlyph::shade: return ACS_CKBOARD;
    case LineGlyph::block: return ACS_BLOCK;
    case LineGlyph::degree: return ACS_DEGREE;
    case LineGlyph::plus_minus: return ACS_PLMINUS;
    case LineGlyph::bullet: return ACS_BULLET;
    case LineGlyph::diamond: return ACS_DIAMOND;
    case LineGlyph::arrow_up: return ACS_UARROW;
    case LineGlyph::arrow_down: return ACS_DARROW;
    case LineGlyph::arrow_left: return ACS_LARROW;
    case LineGlyph::arrow_right: return ACS_RARROW;
    case LineGlyph::less_equal: return ACS_LEQUAL;
    case LineGlyph::greater_equal: return ACS_GEQUAL;
    case LineGlyph::pi: return ACS_PI;
    case LineGlyph::sterling: return ACS_STERLING;
    case LineGlyph::none: break;
    }
    return ' ';
}

GlyphBytes utf8_glyph(uint32_t code) {
    GlyphBytes glyph{};
    if (code < 0x80) {
        glyph.bytes[0] = static_cast<char>(code);
        glyph.length = 1;
    } else if (code < 0x800) {
        glyph.bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        glyph.bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        glyph.length = 2;
    } else {
        glyph.bytes[0] = static_cast<char>(0xE0 | (code >> 12));
        glyph.bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        glyph.bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        glyph.length = 3;
    }
    return glyph;
}

// Code page 437 byte `character` outside a UTF-8 locale: a character of the line drawing set where the
// terminal has it, else the ASCII stand-in.
GlyphBytes line_set_glyph(uint8_t character) {
    GlyphChoice choice = glyph_without_unicode(character);
    GlyphBytes glyph{{choice.ascii}, 1, false};
    if (choice.line == LineGlyph::none) return glyph;
    chtype shown = line_character(choice.line);
    if ((shown & A_ALTCHARSET) != 0 && !output.sequences.alternate_on.empty()) {
        glyph.bytes[0] = static_cast<char>(shown & A_CHARTEXT);
        glyph.alternate = true;
    } else if ((shown & A_ALTCHARSET) == 0) {
        glyph.bytes[0] = static_cast<char>(shown & A_CHARTEXT);
    }
    return glyph;
}

void write_out() {
    // Whatever ncurses has left in the standard output's buffer goes first.
    std::fflush(stdout);
    // A terminal that has gone takes no more: the signals and the next read end the program.
    write_all(STDOUT_FILENO, output.out.data(), output.out.size());
    output.out.clear();
}

// Draws the whole screen: the first paint of a screen of exactly this size writes every cell of it; any
// other clears what is around or under it first. On a terminal of that size that erases in the background
// colour, a clear in the background most blanks have, then the cells it did not give, when that is shorter.
void paint_whole(const uint8_t* buffer) {
    output.pen = terminal_pen_unknown();
    terminal.cursor_mode = -1;
    output.cursor_visibility = -1;
    bool exact = terminal.rows == screen_rows && terminal.columns == screen_columns;
    std::string cleared = output.out;
    TerminalPen cleared_pen = output.pen;
    if (output.painted_once || !exact) {
        terminal_update_reset(output.out, output.pen, output.sequences);
        output.out += output.sequences.clear;  // and the cursor goes home
        output.pen.position_known = true;
        output.pen.row = 0;
        output.pen.column = 0;
    }
    terminal_update_cells(output.out, output.pen, output.sequences, nullptr, buffer);
    if (!exact || !output.erases_in_background || output.sequences.clear.empty()) return;
    uint8_t after_clear[text_buffer_bytes];
    terminal_update_clear(cleared, cleared_pen, output.sequences, buffer, after_clear);
    terminal_update_cells(cleared, cleared_pen, output.sequences, after_clear, buffer);
    if (cleared.size() < output.out.size()) {
        output.out.swap(cleared);
        output.pen = cleared_pen;
    }
}

// The notice shown instead of the screen while the terminal is too small: each sentence from a row of its
// own, broken between words to the terminal's width.
void draw_size_notice() {
    char size[128];
    std::snprintf(size, sizeof size, "Korvale needs a terminal of at least %d x %d; this one is %d x %d.",
                  screen_columns, screen_rows, terminal.columns, terminal.rows);
    const char* sentences[] = {
        size,
        "Enlarge the window to go on, or press ESC to leave Korvale.",
        "Leaving keeps each changed document beside its file (NAME.dt.save and so on).",
    };
    output.pen = terminal_pen_unknown();
    terminal_update_reset(output.out, output.pen, output.sequences);
    output.out += output.sequences.clear;
    int width = terminal.columns > 0 ? terminal.columns : 1;
    int row = 0;
    for (const char* sentence : sentences) {
        for (const char* rest = sentence; *rest != '\0' && row < terminal.rows; ++row) {
            int length = static_cast<int>(std::strlen(rest));
            int count = length;
            if (count > width) {
                count = width;
                while (count > 0 && rest[count] != ' ') --count;
                if (count == 0) count = width;  // a word longer than the row is cut
            }
            output.out += output.sequences.format(output.sequences.move_to, row, 0);
            output.out.append(rest, static_cast<size_t>(count));
            rest += count;
            while (*rest == ' ') ++rest;
        }
    }
    output.pen.position_known = false;
    terminal.shown_valid = false;
    write_out();
}

int wanted_cursor_mode(const CursorState& cursor) {
    if (!pc_cursor_visible()) return cursor_hidden;
    if (cursor.row >= screen_rows || cursor.column >= screen_columns) return cursor_hidden;
    // The underline cursor is two scan lines high (cursor_shape_underline); a taller one is the insert shape.
    int height = (cursor.end_line & 0x1F) - (cursor.start_line & 0x1F) + 1;
    return height > 2 ? cursor_insert : cursor_underline;
}

void set_visibility(int visibility) {
    if (visibility == output.cursor_visibility) return;
    const std::string& bytes = visibility == 0   ? output.sequences.hide_cursor
                               : visibility == 2 ? output.sequences.very_visible_cursor
                                                 : output.sequences.show_cursor;
    output.out += bytes.empty() && visibility == 2 ? output.sequences.show_cursor : bytes;
    output.cursor_visibility = visibility;
}

void set_cursor_mode(int mode) {
    if (mode == terminal.cursor_mode) return;
    terminal.cursor_mode = mode;
    if (mode == cursor_hidden) {
        set_visibility(0);
    } else if (terminal.has_cursor_style) {
        set_visibility(1);
        output.out += format_with_database(output.cursor_style,
                                           mode == cursor_insert ? cursor_style_block : cursor_style_underline, 0);
    } else {
        // Without shapes by number the terminal's "very visible" cursor stands for the insert shape.
        set_visibility(mode == cursor_insert ? 2 : 1);
    }
}

}  // namespace

std::string terminal_capability(const char* name) { return without_delays(tigetstr(name)); }

void terminal_output_prepare() {
    TerminalSequences& s = output.sequences;
    s.reset = terminal_capability("sgr0");
    s.bold = terminal_capability("bold");
    s.reverse = terminal_capability("rev");
    s.underline = terminal_capability("smul");
    s.alternate_on = terminal_capability("smacs");
    s.alternate_off = terminal_capability("rmacs");
    s.carriage_return = terminal_capability("cr");
    s.left = terminal_capability("cub1");
    s.right = terminal_capability("cuf1");
    s.up = terminal_capability("cuu1");
    s.move_to = terminal_capability("cup");
    s.to_column = terminal_capability("hpa");
    s.to_row = terminal_capability("vpa");
    s.right_by = terminal_capability("cuf");
    s.left_by = terminal_capability("cub");
    s.up_by = terminal_capability("cuu");
    s.down_by = terminal_capability("cud");
    s.hide_cursor = terminal_capability("civis");
    s.show_cursor = terminal_capability("cnorm");
    s.very_visible_cursor = terminal_capability("cvvis");
    s.clear = terminal_capability("clear");
    s.insert_blank = terminal_capability("ich1");
    if (s.insert_blank.empty() && !terminal_capability("ich").empty()) s.insert_blank = format_with_database(terminal_capability("ich"), 1, 0);
    s.move_keeps_attributes = tigetflag("msgr") > 0;
    output.margins_wrap = tigetflag("am") > 0;
    output.wrap_waits = tigetflag("xenl") > 0;
    output.erases_in_background = tigetflag("bce") > 0;
    output.erase_line = terminal_capability("el");
    output.bell = terminal_capability("bel");
    if (output.bell.empty()) output.bell = "\a";
    s.format = format_with_database;
    terminal_update_forget_moves(s);
    output.cursor_style = terminal_capability("Ss");

    // The palette's answers, once: each attribute's look, and the output.sequences of the colours they use.
    std::string foreground = terminal_capability("setaf"), background = terminal_capability("setab");
    for (int attribute = 0; attribute < 256; ++attribute) {
        CellLook look = palette_cell_look(static_cast<uint8_t>(attribute), terminal.colours);
        if (look.invisible) look = CellLook{-1, -1, false, false, false, true};
        s.looks[attribute] = look;
        if (look.foreground >= 0 && s.foreground[look.foreground].empty())
            s.foreground[look.foreground] = format_with_database(foreground, look.foreground, 0);
        if (look.background >= 0 && s.background[look.background].empty())
            s.background[look.background] = format_with_database(background, look.background, 0);
    }
    for (int character = 0; character < 256; ++character)
        s.glyphs[character] = terminal.utf8 ? utf8_glyph(cp437_to_unicode[character])
                                            : line_set_glyph(static_cast<uint8_t>(character));
    output.pen = terminal_pen_unknown();
    output.cursor_visibility = -1;
    output.painted_once = false;
    output.out.reserve(16384);
}

void terminal_bell() {
    // Written here rather than by ncurses, which may reset the attributes first on some terminals.
    output.out += output.bell;
    write_out();
}

void terminal_output_release() {
    const CellLook& look = output.pen.look;
    if (output.pen.look_known && !output.pen.alternate && look.foreground < 0 && look.background < 0 && !look.bold &&
        !look.reverse && !look.underline && output.cursor_visibility == 1)
        return;
    output.pen = terminal_pen_unknown();
    terminal_update_reset(output.out, output.pen, output.sequences);
    set_visibility(1);
    write_out();
}

void terminal_present(bool everything) {
    if (!terminal.open) return;
    if (terminal.too_small) {
        if (everything) draw_size_notice();
        return;
    }
    bool whole = everything || !terminal.shown_valid;
    // The screen's last column is the terminal's only when the terminal is as wide as the screen.
    bool fits = terminal.columns == screen_columns;
    output.sequences.wraps_at_last_column = fits && output.margins_wrap && output.wrap_waits;
    output.sequences.last_cell_scrolls =
        fits && terminal.rows == screen_rows && output.margins_wrap && !output.wrap_waits;
    // Erasing gives the current background colour where the terminal says so, and the terminal's own
    // background elsewhere, which is right only without colours; it reaches past the screen on a wider
    // terminal.
    bool erases_right = output.erases_in_background || terminal.colours == TerminalColours::none;
    output.sequences.erase_to_end = fits && erases_right ? output.erase_line : std::string();
    const uint8_t* buffer = pc_text_buffer(pc_displayed_segment());
    if (whole) {
        paint_whole(buffer);
    } else {
        terminal_update_cells(output.out, output.pen, output.sequences, terminal.shown, buffer);
    }
    std::memcpy(terminal.shown, buffer, text_buffer_bytes);
    terminal.shown_valid = true;
    output.painted_once = true;

    CursorState cursor = pc_cursor();
    int mode = wanted_cursor_mode(cursor);
    if (mode != cursor_hidden)
        terminal_update_move(output.out, output.pen, output.sequences, cursor.row, cursor.column);
    set_cursor_mode(mode);
    write_out();
}

void terminal_read_size() {
    int rows = 0, columns = 0;
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    getmaxyx(stdscr, rows, columns);
    terminal.rows = rows;
    terminal.columns = columns;
    terminal.too_small = rows < screen_rows || columns < screen_columns;
}
