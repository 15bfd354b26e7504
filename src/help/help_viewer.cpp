// The help viewer: loading help.txt, the framed window with its key legend, and the pager.
#include "help/help_viewer.h"

#include <cstdio>
#include <cstring>

#include "choices/main_choice.h"
#include "help/help_text.h"
#include "platform/dos_files.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

constexpr int16_t window_rows = 15;
constexpr int16_t window_width = 65;

void draw_help_window() {
    fill_rect(4, 4, 18, 69, attribute_box);
    draw_box(1, 3, 3, 19, 70, attribute_box);
    clear_prompt_line();
    put_text(cp437("↑↓ PgUp PgDn Home End to view, ESC to exit"), prompt_row, 1, 0, attribute_field, screen_last_column);
}

}  // namespace

namespace {

// Each function's section of help.txt: the word its heading begins with (the heading is underlined by a
// line of '=' below it), and the line it stood on when the heading is not found.
struct HelpSection {
    MainChoice function;
    char heading[8];
    int16_t line;
};

constexpr HelpSection help_sections[] = {
    {choice_diet, "DIET:", 116},
    {choice_menu, "MENU:", 193},
    {choice_recipe, "RECIPE:", 320},
    {choice_tables, "TABLES:", 461},
};

bool is_heading(const char* const* lines, int16_t line, int16_t count, const char* heading) {
    if (line + 1 >= count || std::strncmp(lines[line], heading, std::strlen(heading)) != 0) return false;
    const char* underline = lines[line + 1];
    if (*underline != '=') return false;
    while (*underline == '=') ++underline;
    return *underline == 0;
}

}  // namespace

int16_t help_first_line(MainChoice function, const char* const* lines, int16_t count) {
    for (const HelpSection& section : help_sections) {
        if (section.function != function) continue;
        for (int16_t line = 0; line < count; ++line) {
            if (is_heading(lines, line, count, section.heading)) return line;
        }
        return section.line;
    }
    return 0;
}

void show_help_pages(int16_t top_row, int16_t left_column, int16_t width, int16_t rows, const char* const* lines,
                     int16_t first, int16_t count) {
    constexpr int16_t widest = 255;
    if (width > widest) width = widest;
    char shown[widest + 1];
    // PgUp and PgDn move one window less one line.
    const int32_t page_step = rows - 1;
    int32_t top = first;
    for (;;) {
        // Each bound on its own, so that no key takes the window before the first line or past the last.
        if (top > count - rows) top = count - rows;
        if (top < 0) top = 0;
        for (int16_t i = 0; i < rows; ++i) {
            int32_t line = top + i;
            pad_right(width, line < count ? lines[line] : "", shown);
            put_text(shown, static_cast<int16_t>(top_row + i), left_column, 0, attribute_body, screen_last_column);
        }
        int key = read_key();
        if (key == key_escape) return;
        switch (key) {
        case key_home:
            top = 0;
            break;
        case key_up:
            top -= 1;
            break;
        case key_page_up:
            top -= page_step;
            break;
        case key_end:
            top = count;
            break;
        case key_down:
            top += 1;
            break;
        case key_page_down:
            top += page_step;
            break;
        default:
            alarm();
            break;
        }
    }
}

ScreenEnd help_viewer(MainChoice function) {
    // Read only: a manual the user may not write still opens. A FIFO or a device in its place is refused,
    // never waited on.
    FILE* file = dos_open_data("help.txt", "rb");
    if (!file) {
        // The screen is drawn again on the way back: the message stays until a key is pressed.
        show_message("Can't open help file...");
        read_key();
        return switch_to_or_back(function);
    }
    HelpText text;
    text.count = 0;
    // The file is closed and the lines freed on every way out, a hang-up's as well.
    struct LoadedHelp {
        FILE* file;
        HelpText& text;
        ~LoadedHelp() {
            std::fclose(file);
            free_help_text(text);
        }
    } loaded{file, text};
    load_help_text(file, text);
    hide_cursor();
    draw_help_window();
    show_help_pages(4, 5, window_width, window_rows, text.lines, help_first_line(function, text.lines, text.count), text.count);
    return switch_to_or_back(function);
}
