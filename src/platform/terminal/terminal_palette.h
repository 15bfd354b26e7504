// PC text attributes as a terminal can show them: the 16 PC colours on 256, 16 or 8 terminal colours, or
// the looks of a monochrome adapter. Pure code, so that it is tested without a terminal.
#pragma once

#include <array>
#include <cstdint>

// What the terminal can show, from its number of colours.
enum class TerminalColours { none, eight, sixteen, many };

inline TerminalColours terminal_colours_from_count(bool has_colours, int colours) {
    if (!has_colours || colours < 8) return TerminalColours::none;
    if (colours >= 256) return TerminalColours::many;
    if (colours >= 16) return TerminalColours::sixteen;
    return TerminalColours::eight;
}

// How one cell looks: terminal colour numbers (-1: the terminal's own) and the video attributes.
struct CellLook {
    int foreground;
    int background;
    bool bold;
    bool reverse;
    bool underline;
    bool invisible;
};

// The colours of the VGA text palette, indexed by PC colour: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9-15 the bright versions.
struct Rgb {
    int red, green, blue;
};
constexpr Rgb vga_palette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The colour of entry `index` (16-255) of the 256-colour palette: a 6 x 6 x 6 cube, then 24 greys.
inline Rgb palette_xterm_colour(int index) {
    static const int cube_levels[6] = {0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        int grey = 8 + (index - 232) * 10;
        return Rgb{grey, grey, grey};
    }
    int cube = index - 16;
    return Rgb{cube_levels[cube / 36], cube_levels[(cube / 6) % 6], cube_levels[cube % 6]};
}

// The entry of the 256-colour palette nearest to PC colour `pc`. Entries 0-15 are left out: terminals
// let users change them, the cube and the greys they keep.
inline int palette_nearest_256(int pc) {
    const Rgb& want = vga_palette[pc & 0x0F];
    int best = 16;
    int best_distance = -1;
    for (int index = 16; index < 256; ++index) {
        Rgb have = palette_xterm_colour(index);
        int red = have.red - want.red, green = have.green - want.green, blue = have.blue - want.blue;
        int distance = red * red + green * green + blue * blue;
        if (best_distance < 0 || distance < best_distance) {
            best = index;
            best_distance = distance;
        }
    }
    return best;
}

// The entry of PC colour `pc` as palette_nearest_256 finds it, worked out for all 16 on first use and kept.
inline int palette_entry_256(int pc) {
    static const std::array<int, 16> entries = [] {
        std::array<int, 16> found{};
        for (int colour = 0; colour < 16; ++colour) found[colour] = palette_nearest_256(colour);
        return found;
    }();
    return entries[pc & 0x0F];
}

// The ANSI colour of PC colour `pc`: the PC counts blue, green, red from bit 0, ANSI red, green, blue.
inline int palette_ansi(int pc) {
    return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2) | (pc & 8);
}

// How a cell of `attribute` (high nibble background, low nibble foreground) looks on the terminal.
// Without colours it looks as on a monochrome adapter: a light grey background is reverse video, an
// intense foreground bold, blue on black underlined, and black on black (0x00, 0x08, 0x80) invisible.
inline CellLook palette_cell_look(uint8_t attribute, TerminalColours colours) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    CellLook look{-1, -1, false, false, false, false};
    switch (colours) {
    case TerminalColours::many:
        look.foreground = palette_entry_256(foreground);
        look.background = palette_entry_256(background);
        break;
    case TerminalColours::sixteen:
        look.foreground = palette_ansi(foreground);
        look.background = palette_ansi(background);
        break;
    case TerminalColours::eight:
        look.foreground = palette_ansi(foreground & 7);
        look.background = palette_ansi(background & 7);
        look.bold = (foreground & 8) != 0;
        break;
    case TerminalColours::none:
        if ((attribute & 0x77) == 0) {
            look.invisible = true;
            break;
        }
        look.reverse = (background & 7) == 7;
        look.bold = (foreground & 8) != 0;
        look.underline = !look.reverse && (foreground & 7) == 1 && (background & 7) == 0;
        break;
    }
    return look;
}
