// Draws the displayed text buffer and the cursor on the terminal through ncursesw, sending only the cells
// that changed since the last time.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/terminal/terminal_glyphs.h"
#include "platform/terminal/terminal_state.h"

namespace {

// Cursor shapes by number of the terminals that set them so (DECSCUSR): blinking block and underline.
constexpr int cursor_style_block = 1;
constexpr int cursor_style_underline = 3;

enum CursorMode { cursor_hidden = 0, cursor_underline = 1, cursor_insert = 2 };

// The colour pair of a foreground and background, made the first time it is needed.
short colour_pair(int foreground, int background) {
    for (int i = 0; i < terminal.pair_count; ++i)
        if (terminal.pair_foreground[i] == foreground && terminal.pair_background[i] == background)
            return static_cast<short>(i + 1);
    if (terminal.pair_count >= 255 || terminal.pair_count + 1 >= COLOR_PAIRS) return 0;
    int index = terminal.pair_count++;
    terminal.pair_foreground[index] = static_cast<short>(foreground);
    terminal.pair_background[index] = static_cast<short>(background);
    init_pair(static_cast<short>(index + 1), static_cast<short>(foreground), static_cast<short>(background));
    return static_cast<short>(index + 1);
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

void draw_cell(int row, int column, uint8_t character, uint8_t attribute) {
    CellLook look = palette_cell_look(attribute, terminal.colours);
    attr_t video = A_NORMAL;
    if (look.bold) video |= A_BOLD;
    if (look.reverse) video |= A_REVERSE;
    if (look.underline) video |= A_UNDERLINE;
    short pair = terminal.colours == TerminalColours::none ? 0 : colour_pair(look.foreground, look.background);
    if (look.invisible) character = ' ';

    if (terminal.utf8) {
        wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode[character]), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, video, pair, nullptr);
        mvadd_wch(row, column, &cell);
        return;
    }
    GlyphChoice glyph = glyph_without_unicode(character);
    chtype shown = glyph.line != LineGlyph::none ? line_character(glyph.line) : static_cast<unsigned char>(glyph.ascii);
    mvaddch(row, column, shown | video | COLOR_PAIR(pair));
}

// The notice shown instead of the screen while the terminal is too small, broken into its width.
void draw_size_notice() {
    char notice[128];
    std::snprintf(notice, sizeof notice, "Korvale needs a terminal of at least %d x %d; this one is %d x %d",
                  screen_columns, screen_rows, terminal.columns, terminal.rows);
    erase();
    int width = terminal.columns > 0 ? terminal.columns : 1;
    int length = static_cast<int>(std::strlen(notice));
    for (int row = 0; row * width < length && row < terminal.rows; ++row)
        mvaddnstr(row, 0, notice + row * width, width);
    refresh();
}

int wanted_cursor_mode(const CursorState& cursor) {
    if (!pc_cursor_visible()) return cursor_hidden;
    if (cursor.row >= screen_rows || cursor.column >= screen_columns) return cursor_hidden;
    // The underline cursor is two scan lines high (cursor_shape_underline); a taller one is the insert shape.
    int height = (cursor.end_line & 0x1F) - (cursor.start_line & 0x1F) + 1;
    return height > 2 ? cursor_insert : cursor_underline;
}

void set_cursor_mode(int mode) {
    if (mode == terminal.cursor_mode) return;
    terminal.cursor_mode = mode;
    if (mode == cursor_hidden) {
        curs_set(0);
        return;
    }
    if (terminal.has_cursor_style) {
        curs_set(1);
        const char* style = tigetstr("Ss");
        putp(tiparm(style, mode == cursor_insert ? cursor_style_block : cursor_style_underline));
    } else {
        // Without shapes by number the terminal's "very visible" cursor stands for the insert shape.
        curs_set(mode == cursor_insert ? 2 : 1);
    }
    std::fflush(stdout);
}

}  // namespace

void terminal_present(bool everything) {
    if (!terminal.open) return;
    if (terminal.too_small) {
        if (everything) draw_size_notice();
        return;
    }
    if (everything) {
        terminal.shown_valid = false;
        clearok(curscr, TRUE);
    }
    const uint8_t* buffer = pc_text_buffer(pc_displayed_segment());
    for (int row = 0; row < screen_rows; ++row)
        for (int column = 0; column < screen_columns; ++column) {
            int offset = (row * screen_columns + column) * 2;
            if (terminal.shown_valid && terminal.shown[offset] == buffer[offset] &&
                terminal.shown[offset + 1] == buffer[offset + 1])
                continue;
            draw_cell(row, column, buffer[offset], buffer[offset + 1]);
        }
    std::memcpy(terminal.shown, buffer, text_buffer_bytes);
    terminal.shown_valid = true;

    CursorState cursor = pc_cursor();
    int mode = wanted_cursor_mode(cursor);
    if (mode != cursor_hidden) move(cursor.row, cursor.column);
    refresh();
    if (everything) terminal.cursor_mode = -1;
    set_cursor_mode(mode);
}

void terminal_resized() {
    int rows = 0, columns = 0;
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    getmaxyx(stdscr, rows, columns);
    terminal.rows = rows;
    terminal.columns = columns;
    terminal.too_small = rows < screen_rows || columns < screen_columns;
    erase();
    terminal_present(true);
}
