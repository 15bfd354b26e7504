// How the terminal front end shows cells: PC colours on 256, 16 and 8 terminal colours and on a terminal
// without colours, and code page 437 bytes where the locale is not UTF-8.
#include <gtest/gtest.h>

#include <set>

#include "platform/terminal/terminal_glyphs.h"
#include "platform/terminal/terminal_palette.h"

namespace {

// Checks how one PC screen cell is turned into what a terminal can display, with literal inputs
// and expected values. The palette tests build up from one colour number, through the colour mode
// picked from a terminal's colour count, to a whole attribute byte, where both come together in
// palette_cell_look. The glyph tests look at the two answers glyph_without_unicode gives for one
// byte: a line-drawing glyph and an ASCII character. The tests share no variables, so they can run
// in any order.
TEST(TerminalPalette, EachPcColourHasTheNearestEntryOfThe256ColourCube) {
    // black, blue, green, cyan, red, magenta, brown, light grey, dark grey, then the bright ones
    const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
    // A set drops duplicates, so its size falls below 16 as soon as two colours share an entry.
    // This still catches a clash if the expected table is edited along with the palette.
    std::set<int> distinct;
    for (int pc = 0; pc < 16; ++pc) {
        // Cube entries are 16 + 36 * red + 6 * green + blue with levels 0 to 5, so blue at level 3
        // is 19. The two greys come from the grey ramp that starts at 232: 248 and 240.
        EXPECT_EQ(palette_nearest_256(pc), expected[pc]) << "PC colour " << pc;
        distinct.insert(palette_nearest_256(pc));
    }
    EXPECT_EQ(distinct.size(), 16u) << "no two PC colours look the same";
    // 130 is 16 + 36 * 3 + 6 * 1, red level 3 with green level 1. Equal red and green levels would
    // give 142, a dark yellow.
    EXPECT_EQ(palette_nearest_256(6), 130) << "brown stays brown, not dark yellow";
}

TEST(TerminalPalette, PcColoursBecomeAnsiColoursWithRedAndBlueSwapped) {
    // PC numbers keep blue in bit 0 and red in bit 2, ANSI numbers the other way round; green and
    // the bright bit stay. Brown 6 (110) becomes 3 (011), and yellow 14 (1110) becomes 11 (1011).
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(palette_ansi(pc), expected[pc]) << "PC colour " << pc;
}

TEST(TerminalPalette, TerminalColourCountChoosesTheWayOfShowing) {
    // The first argument wins: without colour support the count is ignored.
    EXPECT_EQ(terminal_colours_from_count(false, 256), TerminalColours::none);
    EXPECT_EQ(terminal_colours_from_count(true, 2), TerminalColours::none);
    EXPECT_EQ(terminal_colours_from_count(true, 8), TerminalColours::eight);
    EXPECT_EQ(terminal_colours_from_count(true, 16), TerminalColours::sixteen);
    // Counts between 16 and 256 fall back to sixteen, because the indexes used for many colours,
    // such as 227, would not exist there.
    EXPECT_EQ(terminal_colours_from_count(true, 88), TerminalColours::sixteen);
    EXPECT_EQ(terminal_colours_from_count(true, 256), TerminalColours::many);
    EXPECT_EQ(terminal_colours_from_count(true, 0x1000000), TerminalColours::many);
}

TEST(TerminalPalette, AttributesLookAsTheAdapterShowsThem) {
    struct Case {
        // The low four bits are the foreground and the next three the background, so 0x1E is
        // colour 14 on colour 1: 227 on 19 with many colours, 11 on 4 with sixteen. With eight
        // colours 11 becomes 3 plus bold.
        uint8_t attribute;
        TerminalColours colours;
        // A colour of -1 means that none is set; the flags alone then carry the look.
        CellLook look;  // foreground, background, bold, reverse, underline, invisible
    } cases[] = {
        {0x1E, TerminalColours::many, {227, 19, false, false, false, false}},    // body: yellow on blue
        {0x74, TerminalColours::many, {124, 248, false, false, false, false}},   // message line
        {0x1E, TerminalColours::sixteen, {11, 4, false, false, false, false}},
        {0x40, TerminalColours::sixteen, {0, 1, false, false, false, false}},    // title rows
        {0x1E, TerminalColours::eight, {3, 4, true, false, false, false}},       // intense foreground: bold
        {0x17, TerminalColours::eight, {7, 4, false, false, false, false}},
        {0xF8, TerminalColours::eight, {0, 7, true, false, false, false}},       // bright background: plain
        {0x1E, TerminalColours::none, {-1, -1, true, false, false, false}},
        {0x02, TerminalColours::none, {-1, -1, false, false, false, false}},
        {0x70, TerminalColours::none, {-1, -1, false, true, false, false}},      // light background: reverse
        {0x74, TerminalColours::none, {-1, -1, false, true, false, false}},
        {0x71, TerminalColours::none, {-1, -1, false, true, false, false}},      // the field being edited
        {0x01, TerminalColours::none, {-1, -1, false, false, true, false}},      // underline, as on MDA
        {0x09, TerminalColours::none, {-1, -1, true, false, true, false}},
        {0x00, TerminalColours::none, {-1, -1, false, false, false, true}},      // invisible
        {0x08, TerminalColours::none, {-1, -1, false, false, false, true}},
        {0x80, TerminalColours::none, {-1, -1, false, false, false, true}},
    };
    for (const Case& c : cases) {
        CellLook look = palette_cell_look(c.attribute, c.colours);
        // The trace names the table row for the six checks below it, which otherwise would report
        // only the field that differs.
        SCOPED_TRACE(testing::Message() << "attribute 0x" << std::hex << int(c.attribute) << " colours "
                                        << static_cast<int>(c.colours));
        EXPECT_EQ(look.foreground, c.look.foreground);
        EXPECT_EQ(look.background, c.look.background);
        EXPECT_EQ(look.bold, c.look.bold);
        EXPECT_EQ(look.reverse, c.look.reverse);
        EXPECT_EQ(look.underline, c.look.underline);
        EXPECT_EQ(look.invisible, c.look.invisible);
    }
}

TEST(TerminalGlyphs, BoxDrawingBytesBorrowTheLineDrawingSet) {
    struct Case {
        uint8_t byte;
        // Single and double lines share one glyph, so 0xDA and 0xC9 both give upper_left, and so
        // do corners that mix the two, such as 0xD5.
        LineGlyph line;
    } cases[] = {
        {0xC9, LineGlyph::upper_left},  {0xBB, LineGlyph::upper_right}, {0xC8, LineGlyph::lower_left},
        {0xBC, LineGlyph::lower_right}, {0xCD, LineGlyph::horizontal},  {0xBA, LineGlyph::vertical},
        {0xDA, LineGlyph::upper_left},  {0xBF, LineGlyph::upper_right}, {0xC0, LineGlyph::lower_left},
        {0xD9, LineGlyph::lower_right}, {0xC4, LineGlyph::horizontal},  {0xB3, LineGlyph::vertical},
        {0xC3, LineGlyph::left_tee},    {0xB4, LineGlyph::right_tee},   {0xC2, LineGlyph::top_tee},
        {0xC1, LineGlyph::bottom_tee},  {0xC5, LineGlyph::cross},       {0xCE, LineGlyph::cross},
        {0xCC, LineGlyph::left_tee},    {0xB9, LineGlyph::right_tee},   {0xCB, LineGlyph::top_tee},
        {0xCA, LineGlyph::bottom_tee},  {0xD5, LineGlyph::upper_left},  {0xB8, LineGlyph::upper_right},
        {0xD3, LineGlyph::lower_left},  {0xBD, LineGlyph::lower_right}, {0xB1, LineGlyph::shade},
        {0xDB, LineGlyph::block},       {0x18, LineGlyph::arrow_up},    {0x19, LineGlyph::arrow_down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(glyph_without_unicode(c.byte).line, c.line) << "byte 0x" << std::hex << int(c.byte);
    // The table above lists only part of this range. The loop also covers bytes such as 0xB5 and
    // 0xC6, which must have some line glyph, whichever it is.
    for (int byte = 0xB3; byte <= 0xDA; ++byte)
        EXPECT_NE(glyph_without_unicode(static_cast<uint8_t>(byte)).line, LineGlyph::none) << byte;
}

TEST(TerminalGlyphs, OtherBytesShowAsTheNearestAscii) {
    struct Case {
        uint8_t byte;
        // 0x18, 0x19, 0xC9, 0xCD and 0xBA also have a line glyph in the test above; both members
        // are filled for the same byte.
        char ascii;
    } cases[] = {
        {'A', 'A'}, {'~', '~'}, {0x00, ' '}, {0x82, 'e'}, {0x80, 'C'}, {0xA5, 'N'}, {0xE1, 'B'},
        {0xFF, ' '}, {0x18, '^'}, {0x19, 'v'}, {0xC9, '+'}, {0xCD, '-'}, {0xBA, '|'}, {0xF8, 'o'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(glyph_without_unicode(c.byte).ascii, c.ascii) << "byte 0x" << std::hex << int(c.byte);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int byte = 0; byte < 256; ++byte) {
        char ascii = glyph_without_unicode(static_cast<uint8_t>(byte)).ascii;
        // The range leaves out control codes, 0x7F and anything from 0x80 up, whether char is
        // signed or not.
        EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << "byte " << byte << " has no printable stand-in";
    }
}

}  // namespace
