// Code page 437 bytes on a terminal whose locale is not UTF-8: box drawing through the terminal's line
// drawing set, everything else as the nearest ASCII character. Pure code, tested without a terminal.
#pragma once

#include <cstdint>

// The characters of the terminal's line drawing set that code page 437 bytes can borrow.
enum class LineGlyph {
    none,
    horizontal,
    vertical,
    upper_left,
    upper_right,
    lower_left,
    lower_right,
    left_tee,   // ├: the line goes on to the right
    right_tee,  // ┤
    top_tee,    // ┬
    bottom_tee, // ┴
    cross,
    shade,
    block,
    degree,
    plus_minus,
    bullet,
    diamond,
    arrow_up,
    arrow_down,
    arrow_left,
    arrow_right,
    less_equal,
    greater_equal,
    pi,
    sterling,
};

struct GlyphChoice {
    LineGlyph line;  // none: show `ascii`
    char ascii;      // also what stands in when the terminal has no line drawing set
};

// The line glyph of each box-drawing byte 0xB3-0xDA, by its shape; double lines borrow the single ones.
inline LineGlyph glyph_box_line(uint8_t byte) {
    using L = LineGlyph;
    static const LineGlyph lines[] = {
        L::vertical,    L::right_tee,   L::right_tee,   L::right_tee,   L::upper_right, L::upper_right,  // B3-B8
        L::right_tee,   L::vertical,    L::upper_right, L::lower_right, L::lower_right, L::lower_right,  // B9-BE
        L::upper_right, L::lower_left,  L::bottom_tee,  L::top_tee,     L::left_tee,    L::horizontal,   // BF-C4
        L::cross,       L::left_tee,    L::left_tee,    L::lower_left,  L::upper_left,  L::bottom_tee,   // C5-CA
        L::top_tee,     L::left_tee,    L::horizontal,  L::cross,       L::bottom_tee,  L::bottom_tee,   // CB-D0
        L::top_tee,     L::top_tee,     L::lower_left,  L::lower_left,  L::upper_left,  L::upper_left,   // D1-D6
        L::cross,       L::cross,       L::lower_right, L::upper_left,                                   // D7-DA
    };
    if (byte < 0xB3 || byte > 0xDA) return L::none;
    return lines[byte - 0xB3];
}

// The ASCII stand-in of a line glyph.
inline char glyph_line_ascii(LineGlyph line) {
    switch (line) {
    case LineGlyph::horizontal: return '-';
    case LineGlyph::vertical: return '|';
    case LineGlyph::shade:
    case LineGlyph::block: return '#';
    case LineGlyph::degree: return 'o';
    case LineGlyph::plus_minus: return '+';
    case LineGlyph::bullet: return '.';
    case LineGlyph::diamond: return '*';
    case LineGlyph::arrow_up: return '^';
    case LineGlyph::arrow_down: return 'v';
    case LineGlyph::arrow_left: return '<';
    case LineGlyph::arrow_right: return '>';
    case LineGlyph::less_equal: return '<';
    case LineGlyph::greater_equal: return '>';
    case LineGlyph::pi: return 'p';
    case LineGlyph::sterling: return 'L';
    case LineGlyph::none: return ' ';
    default: return '+';  // corners, tees and crosses
    }
}

// What shows byte `byte` of code page 437 without Unicode.
inline GlyphChoice glyph_without_unicode(uint8_t byte) {
    // The nearest ASCII letter or sign of the control pictures, the accented letters and the Greek and
    // mathematical signs.
    static const char controls[] = " oo*****ooomfdd*><|!PS_|^v><L-^v";
    static const char letters[] = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--24!<>";
    static const char signs[] = "aBGpSsutFOOd8fen=+><()/~o..vn2# ";

    LineGlyph line = glyph_box_line(byte);
    if (line == LineGlyph::none) {
        switch (byte) {
        case 0x04: line = LineGlyph::diamond; break;
        case 0x18: line = LineGlyph::arrow_up; break;
        case 0x19: line = LineGlyph::arrow_down; break;
        case 0x1A: line = LineGlyph::arrow_right; break;
        case 0x1B: line = LineGlyph::arrow_left; break;
        case 0x9C: line = LineGlyph::sterling; break;
        case 0xB0:
        case 0xB1:
        case 0xB2: line = LineGlyph::shade; break;
        case 0xDB:
        case 0xDC:
        case 0xDD:
        case 0xDE:
        case 0xDF: line = LineGlyph::block; break;
        case 0xE3: line = LineGlyph::pi; break;
        case 0xF1: line = LineGlyph::plus_minus; break;
        case 0xF2: line = LineGlyph::greater_equal; break;
        case 0xF3: line = LineGlyph::less_equal; break;
        case 0xF8: line = LineGlyph::degree; break;
        case 0xF9:
        case 0xFA: line = LineGlyph::bullet; break;
        default: break;
        }
    }
    if (line != LineGlyph::none) return GlyphChoice{line, glyph_line_ascii(line)};
    if (byte < 0x20) return GlyphChoice{LineGlyph::none, controls[byte]};
    if (byte < 0x7F) return GlyphChoice{LineGlyph::none, static_cast<char>(byte)};
    if (byte == 0x7F) return GlyphChoice{LineGlyph::none, '^'};
    if (byte < 0xB0) return GlyphChoice{LineGlyph::none, letters[byte - 0x80]};
    if (byte >= 0xE0) return GlyphChoice{LineGlyph::none, signs[byte - 0xE0]};
    return GlyphChoice{LineGlyph::none, '?'};
}
