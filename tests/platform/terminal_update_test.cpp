// What the terminal front end sends to bring the terminal from the cells it shows to the new ones: the
// changed cells only, the shortest movements, the attributes carried from one update to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/pc.h"
#include "platform/terminal/terminal_update.h"

namespace {

// Absolute movements (ending in H, G or d) count from 1, as the terminal's own do; counts do not.
std::string ansi_format(const std::string& sequence, int first, int second) {
    // A movement such as "\x1b[25;80H" takes eight bytes, so 32 leaves room; snprintf would cut a
    // longer result instead of running past the array.
    char bytes[32];
    char last = sequence.back();
    // The last byte of the sequence tells an absolute movement from a count. Row 4, column 0
    // through "\x1b[%d;%dH" becomes "\x1b[5;1H", while a count of 2 through "\x1b[%dC" stays
    // "\x1b[2C". Any other ending, such as f, is left counting from 0.
    int offset = (last == 'H' || last == 'G' || last == 'd') ? 1 : 0;
    // Sequences with a single %d use only `first`; printf ignores the argument left over.
    std::snprintf(bytes, sizeof bytes, sequence.c_str(), first + offset, second + offset);
    return bytes;
}

// A terminal like tmux's: 256 colours, margins that wait to wrap, the cursor free to move with colours set.
const TerminalSequences& ansi_terminal() {
    // Filled on the first call and shared by the tests after it. A test that needs another kind of
    // terminal copies it and changes the copy, so the settings here stay the same whatever order
    // the tests run in.
    static TerminalSequences s;
    static bool made = false;
    if (made) return s;
    made = true;
    s.reset = "\x1b[m";
    s.bold = "\x1b[1m";
    s.reverse = "\x1b[7m";
    s.underline = "\x1b[4m";
    s.alternate_on = "\x0e";
    s.alternate_off = "\x0f";
    s.carriage_return = "\r";
    s.left = "\b";
    s.right = "\x1b[C";
    s.up = "\x1bM";
    s.move_to = "\x1b[%d;%dH";
    s.to_column = "\x1b[%dG";
    s.to_row = "\x1b[%dd";
    s.right_by = "\x1b[%dC";
    s.left_by = "\x1b[%dD";
    s.up_by = "\x1b[%dA";
    s.down_by = "\x1b[%dB";
    s.clear = "\x1b[H\x1b[J";
    // Without this the tests could not expect a bare movement between two cells drawn in the same
    // colours.
    s.move_keeps_attributes = true;
    s.wraps_at_last_column = true;
    s.format = ansi_format;
    for (int colour = 0; colour < 256; ++colour) {
        // These are numbers in the terminal's 256-colour palette, not DOS colours. The looks below
        // translate between them: attribute 0x1E comes out as 227 on 19, and 0x40 as 16 on 124.
        s.foreground[colour] = "\x1b[38;5;" + std::to_string(colour) + "m";
        s.background[colour] = "\x1b[48;5;" + std::to_string(colour) + "m";
    }
    for (int attribute = 0; attribute < 256; ++attribute)
        s.looks[attribute] = palette_cell_look(static_cast<uint8_t>(attribute), TerminalColours::many);
    // Every character is sent as its own single byte, so expected output can be written as plain
    // text and a row of 80 cells counts as 80 bytes.
    for (int character = 0; character < 256; ++character)
        s.glyphs[character] = GlyphBytes{{static_cast<char>(character)}, 1, false};
    return s;
}

// A text screen laid out as in video memory: the character in the even byte, its attribute in the
// odd one after it, row after row. Row 5, column 10 is cell 5 * 80 + 10 = 410, so its bytes are
// 820 and 821.
struct Screen {
    uint8_t cells[text_buffer_bytes];
    explicit Screen(uint8_t attribute) {
        for (int i = 0; i < text_buffer_bytes; i += 2) {
            cells[i] = ' ';
            cells[i + 1] = attribute;
        }
    }
    // There is no clipping: text longer than its row goes on into the next one, and the caller
    // must keep it inside the buffer. The ending zero is not stored.
    void put(int row, int column, const char* text, uint8_t attribute) {
        for (int i = 0; text[i] != '\0'; ++i) {
            cells[(row * screen_columns + column + i) * 2] = static_cast<uint8_t>(text[i]);
            cells[(row * screen_columns + column + i) * 2 + 1] = attribute;
        }
    }
};

// Paints `first` whole, then returns what updating it to `second` sends.
std::string update_after(TerminalPen& pen, const Screen& first, const Screen& second, int cursor_row = -1,
                         int cursor_column = -1) {
    std::string out;
    // The pen is set here, so callers may pass one without a value; on return it tells where the
    // update left the cursor.
    pen = terminal_pen_unknown();
    // With no shown cells every cell counts as changed, which puts the pen in a known place with
    // known colours.
    terminal_update_cells(out, pen, ansi_terminal(), nullptr, first.cells);
    if (cursor_row >= 0) terminal_update_move(out, pen, ansi_terminal(), cursor_row, cursor_column);
    // Only the bytes are dropped. The pen keeps the position and colours of the first paint, and
    // the second update builds on them.
    out.clear();
    terminal_update_cells(out, pen, ansi_terminal(), first.cells, second.cells);
    return out;
}

TEST(TerminalUpdate, TheFirstPaintWritesEveryCellWithOneMoveAndColoursOnlyWhereTheyChange) {
    Screen screen(0x1E);
    for (int column = 0; column < screen_columns; ++column) screen.put(0, column, " ", 0x40);
    screen.put(8, 31, "K O R V A L E", 0x1E);
    std::string out;
    TerminalPen pen = terminal_pen_unknown();
    terminal_update_cells(out, pen, ansi_terminal(), nullptr, screen.cells);
    // The unknown pen forces a full movement and a reset before any colour. The red row then needs
    // its two colours once for 80 blanks, and the blue that follows needs two more.
    std::string expected = "\x1b[1;1H\x1b[m\x1b[38;5;16m\x1b[48;5;124m" + std::string(80, ' ') +
                           "\x1b[38;5;227m\x1b[48;5;19m";
    ASSERT_EQ(out.substr(0, expected.size()), expected);
    // The other 24 rows share attribute 0x1E, title included, so they add 24 * 80 = 1920 bytes of
    // text and not one movement or colour.
    EXPECT_EQ(out.size(), expected.size() + 24 * 80u) << "every row goes on from the one before by itself";
    EXPECT_EQ(pen.row, 24);
    EXPECT_EQ(pen.column, screen_columns) << "the terminal waits to wrap after the last cell";
}

TEST(TerminalUpdate, ATypedLetterWhereTheCursorStandsIsOneByte) {
    Screen before(0x1E);
    before.put(12, 20, "Name:", 0x1E);
    before.put(12, 26, "    ", 0x70);
    Screen after = before;
    after.put(12, 26, "J", 0x70);
    TerminalPen pen;
    // The field's colours are the last drawn, and the cursor waits in the field.
    Screen first = before;
    // The last cell painted decides the colours the pen holds. Both screens get this cell, so it
    // sets the pen to 0x70 without being a change that the update would draw.
    first.put(24, 79, " ", 0x70);
    after.put(24, 79, " ", 0x70);
    EXPECT_EQ(update_after(pen, first, after, 12, 26), "J");
    EXPECT_EQ(pen.column, 27);
}

TEST(TerminalUpdate, AttributesStaySetAndOnlyTheColourThatChangesIsSent) {
    Screen first(0x1E);
    Screen second = first;
    second.put(5, 10, "A", 0x1F);  // white on blue after yellow on blue: the background stays
    TerminalPen pen;
    EXPECT_EQ(update_after(pen, first, second), "\x1b[6;11H\x1b[38;5;231mA");
    Screen third = second;
    third.put(5, 12, "B", 0x1F);
    std::string out;
    // The pen stands at column 11 after the A, and B goes to column 12. The cell between has
    // attribute 0x1E, not the 0x1F in force, so it is stepped over with "\x1b[C" and not written
    // again.
    terminal_update_cells(out, pen, ansi_terminal(), second.cells, third.cells);
    EXPECT_EQ(out, "\x1b[CB") << "the colours set for A still hold for B";
}

// Each case puts the pen at row 10, column 40, changes one cell and compares the movement before
// the Z. Length decides: from column 40 to 5, "\x1b[6G" is four bytes and "\x1b[35D" would be
// five; four rows down, "\x1b[4B" beats "\x1b[15d".
TEST(TerminalUpdate, EachMovementIsTheShortestTheTerminalOffers) {
    struct Case {
        const char* name;
        int row, column;  // the changed cell, after the pen stands at row 10, column 40
        uint8_t gap_attribute;  // the cells between, left as they are
        const char* moves;
    } cases[] = {
        {"two cells on over cells of the same look: written again", 10, 42, 0x1E, "  "},
        {"two cells on over cells of another look", 10, 42, 0x4F, "\x1b[2C"},
        {"to the start of the row", 10, 0, 0x1E, "\r"},
        {"one cell back", 10, 39, 0x1E, "\b"},
        {"far back on the row", 10, 5, 0x1E, "\x1b[6G"},
        {"one row up, same column", 9, 40, 0x1E, "\x1bM"},
        {"rows down", 14, 40, 0x1E, "\x1b[4B"},
        {"elsewhere", 20, 3, 0x1E, "\x1b[21;4H"},
    };
    for (const Case& c : cases) {
        Screen first(0x1E);
        first.put(10, 40, "  ", c.gap_attribute);
        first.put(10, 39, "X", 0x1E);  // the pen is left after this cell: at row 10, column 40
        // This screen differs from `first` only at row 10, column 39. Updating from it to `first`
        // therefore draws just the X, which leaves the pen one cell further on, in the 0x1E
        // colours that Z needs too.
        Screen shown = first;
        shown.put(10, 39, "?", 0x1E);
        std::string out;
        TerminalPen pen = terminal_pen_unknown();
        terminal_update_cells(out, pen, ansi_terminal(), nullptr, shown.cells);
        out.clear();
        terminal_update_cells(out, pen, ansi_terminal(), shown.cells, first.cells);
        // The expected movements hold only from this position, so a wrong start ends the test
        // here.
        ASSERT_EQ(pen.row, 10);
        ASSERT_EQ(pen.column, 40);
        Screen second = first;
        second.put(c.row, c.column, "Z", 0x1E);
        out.clear();
        terminal_update_cells(out, pen, ansi_terminal(), first.cells, second.cells);
        EXPECT_EQ(out, std::string(c.moves) + "Z") << c.name;
    }
}

TEST(TerminalUpdate, LooksWithoutColoursAndTheirResets) {
    TerminalSequences mono = ansi_terminal();
    for (int attribute = 0; attribute < 256; ++attribute) {
        CellLook look = palette_cell_look(static_cast<uint8_t>(attribute), TerminalColours::none);
        // Every invisible attribute gets this one look, without colours or other effects, so that
        // the cell needs no more than a reset before its blank.
        if (look.invisible) look = CellLook{-1, -1, false, false, false, true};
        mono.looks[attribute] = look;
    }
    Screen first(0x07);
    first.put(3, 0, "ab", 0x70);  // reverse
    first.put(3, 2, "c", 0x0F);   // bold: reverse must go, so all is reset first
    first.put(3, 3, "d", 0x00);   // invisible: a blank in the normal look
    std::string out;
    TerminalPen pen = terminal_pen_unknown();
    Screen blank(0x07);
    terminal_update_cells(out, pen, mono, nullptr, blank.cells);
    out.clear();
    terminal_update_cells(out, pen, mono, blank.cells, first.cells);
    // Traced: move to row 4, column 1, reverse on, "ab"; the sequences have no way to end reverse
    // alone, so a reset comes before bold and "c"; another reset ends bold, and "d" is sent as a
    // blank.
    EXPECT_EQ(out, "\x1b[4;1H\x1b[7mab\x1b[m\x1b[1mc\x1b[m ");
    out.clear();
    // The reset before the blank already left the pen in the normal look, so a second one would be
    // wasted bytes.
    terminal_update_reset(out, pen, mono);
    EXPECT_EQ(out, "") << "nothing to reset";
}

// On such a terminal, writing the last cell of the last row would scroll the screen. The update
// has to fill it without ever printing there.
TEST(TerminalUpdate, ATerminalThatWrapsAtOnceHasItsLastCellInsertedNotWritten) {
    TerminalSequences wrapping = ansi_terminal();
    wrapping.wraps_at_last_column = false;
    wrapping.last_cell_scrolls = true;
    wrapping.insert_blank = "\x1b[@";
    Screen screen(0x1E);
    screen.put(24, 77, "xyz", 0x1E);
    std::string out;
    TerminalPen pen = terminal_pen_unknown();
    terminal_update_cells(out, pen, wrapping, nullptr, screen.cells);
    size_t cup = 0;
    // H appears in no cell of this screen, so each one found ends a full movement.
    for (size_t at = out.find("H"); at != std::string::npos; at = out.find("H", at + 1)) ++cup;
    EXPECT_EQ(cup, 25u) << "every row starts with a movement of its own";
    // Traced from column 78: y is written, the cursor steps back, z overwrites it, the cursor
    // steps back again, the inserted blank pushes z to column 79, and y fills column 78.
    EXPECT_EQ(out.substr(out.size() - 8), "y\bz\b\x1b[@y") << "z is written where y goes, y inserted before it";
    EXPECT_EQ(pen.row, 24);
    // The last character printed was y at column 78, so the cursor rests on column 79 and is not
    // waiting to wrap.
    EXPECT_EQ(pen.column, 79);

    wrapping.insert_blank.clear();
    out.clear();
    pen = terminal_pen_unknown();
    terminal_update_cells(out, pen, wrapping, nullptr, screen.cells);
    EXPECT_EQ(out.substr(out.size() - 2), "xy") << "without inserting, the last cell is left as it is";
}

}  // namespace

namespace {

TEST(TerminalUpdate, ATerminalThatErasesInItsBackgroundHasTheBlanksEndingARowErased) {
    TerminalSequences erasing = ansi_terminal();
    erasing.erase_to_end = "\x1b[K";
    Screen first(0x1E);
    first.put(4, 0, "TOTAL 1234", 0x1E);
    Screen second(0x1E);
    std::string out;
    TerminalPen pen = terminal_pen_unknown();
    terminal_update_cells(out, pen, erasing, nullptr, first.cells);
    out.clear();
    terminal_update_cells(out, pen, erasing, first.cells, second.cells);
    // The row movement alone is enough because the first paint ended by erasing the blank last row
    // from its start, which left the pen in column 0. The erase is three bytes against ten blanks.
    EXPECT_EQ(out, "\x1b[5d\x1b[K") << "ten blanks cost more than the erase";
    out.clear();
    Screen third = second;
    third.put(4, 0, "AB", 0x1E);
    terminal_update_cells(out, pen, erasing, second.cells, third.cells);
    // An erase does not move the cursor, so the pen is still at row 4, column 0 and no movement is
    // needed.
    EXPECT_EQ(out, "AB") << "two cells are written, not erased";
    Screen reversed(0x70);
    for (int column = 0; column < 10; ++column) reversed.put(6, column, "x", 0x70);
    Screen cleared(0x70);
    TerminalSequences mono = erasing;
    for (int attribute = 0; attribute < 256; ++attribute)
        mono.looks[attribute] = palette_cell_look(static_cast<uint8_t>(attribute), TerminalColours::none);
    pen = terminal_pen_unknown();
    terminal_update_cells(out, pen, mono, nullptr, reversed.cells);
    out.clear();
    terminal_update_cells(out, pen, mono, reversed.cells, cleared.cells);
    // Here the first paint wrote its last row out, so the pen ended at the right edge and a full
    // movement is needed. Reverse is still on from that paint, so no attribute is sent.
    EXPECT_EQ(out, "\x1b[7;1H" + std::string(10, ' ')) << "reverse video is never erased";
}

TEST(TerminalUpdate, AClearInTheBackgroundMostBlanksHaveLeavesOnlyTheOtherCellsToDraw) {
    TerminalSequences erasing = ansi_terminal();
    erasing.erase_to_end = "\x1b[K";
    // The welcome screen's shape: a red title row, blue rows with text, a reversed blank and a grey last row.
    Screen screen(0x1E);
    for (int column = 0; column < screen_columns; ++column) screen.put(0, column, " ", 0x40);
    for (int column = 0; column < screen_columns; ++column) screen.put(24, column, " ", 0x74);
    screen.put(0, 33, "K O R V A L E", 0x40);
    screen.put(8, 31, "K O R V A L E", 0x1E);
    screen.put(12, 5, " ", 0x1E | 0x08);  // a blank of another foreground looks the same
    screen.put(24, 1, "Screen Display", 0x74);
    std::string out;
    TerminalPen pen = terminal_pen_unknown();
    uint8_t shown[text_buffer_bytes];
    // Besides sending the clear, this fills `shown` with what the terminal holds afterwards, for
    // the next update to compare with.
    terminal_update_clear(out, pen, erasing, screen.cells, shown);
    EXPECT_EQ(out, "\x1b[m\x1b[38;5;227m\x1b[48;5;19m\x1b[H\x1b[J") << "cleared in blue, the cursor home";
    EXPECT_EQ(pen.row, 0);
    EXPECT_EQ(pen.column, 0);
    for (int row : {1, 12, 23})
        for (int column = 0; column < screen_columns; ++column) {
            int offset = (row * screen_columns + column) * 2;
            EXPECT_EQ(shown[offset], screen.cells[offset]) << row << "," << column;
            EXPECT_EQ(shown[offset + 1], screen.cells[offset + 1]) << row << "," << column;
        }
    // A red title cell, the first letter of the text and a grey blank. Even the blanks must get
    // another character in `shown`, or the next update would take them as already drawn.
    for (int cell : {0, 8 * screen_columns + 31, 24 * screen_columns + 40})
        EXPECT_NE(shown[cell * 2], screen.cells[cell * 2]) << "cell " << cell << " is not given by the clear";
    out.clear();
    terminal_update_cells(out, pen, erasing, shown, screen.cells);
    std::string whole;
    // A second pen, also unknown at first, measures what painting the same screen without the
    // clear would cost.
    TerminalPen whole_pen = terminal_pen_unknown();
    terminal_update_cells(whole, whole_pen, erasing, nullptr, screen.cells);
    EXPECT_LT(out.size() + 20, whole.size()) << "only the red and grey rows and the text are drawn";
    // "\x1b[2d" would be a movement to row 1, the first blue row, which the clear has already made
    // right.
    EXPECT_EQ(out.find("\x1b[2d"), std::string::npos) << "no blue row is erased again";
    EXPECT_NE(out.find("K O R V A L E"), std::string::npos);
    // Without a coloured blank the clear is in the terminal's own background.
    Screen plain(0x07);
    for (int column = 0; column < screen_columns; ++column) plain.put(3, column, "=", 0x07);
    TerminalSequences mono = erasing;
    for (int attribute = 0; attribute < 256; ++attribute)
        mono.looks[attribute] = palette_cell_look(static_cast<uint8_t>(attribute), TerminalColours::none);
    out.clear();
    pen = terminal_pen_unknown();
    terminal_update_clear(out, pen, mono, plain.cells, shown);
    EXPECT_EQ(out, "\x1b[m\x1b[H\x1b[J");
    EXPECT_EQ(shown[0], ' ');
    EXPECT_NE(shown[3 * screen_columns * 2], '=');
}

}  // namespace

namespace {

// Calls to counted_format since the test last set this to 0.
int formattings = 0;

std::string counted_format(const std::string& sequence, int first, int second) {
    ++formattings;
    return ansi_format(sequence, first, second);
}

TEST(TerminalUpdate, EachMovementIsFormattedOnceAndKeptWithTheSameBytes) {
    TerminalSequences counting = ansi_terminal();
    counting.format = counted_format;
    // The copy may carry movements already kept for the shared terminal; those would be sent
    // without a call to the counter.
    terminal_update_forget_moves(counting);
    Screen first(0x1E);
    Screen second = first;
    // Seven rows, 2 to 20, each start at a different column, 6 to 60, so the update needs several
    // different movements and the text still ends before column 80.
    for (int row = 2; row < 22; row += 3) second.put(row, row * 3, "changed", 0x4F);
    // Each call starts with an unknown pen and the same screens, so it asks for the same movements
    // in the same order and the two outputs can be compared byte for byte.
    auto update = [&](const TerminalSequences& sequences) {
        std::string out;
        TerminalPen pen = terminal_pen_unknown();
        terminal_update_cells(out, pen, sequences, nullptr, first.cells);
        terminal_update_cells(out, pen, sequences, first.cells, second.cells);
        terminal_update_move(out, pen, sequences, 12, 40);
        return out;
    };
    formattings = 0;
    std::string once = update(counting);
    int first_time = formattings;
    EXPECT_GT(first_time, 0);
    EXPECT_EQ(update(counting), once);
    EXPECT_EQ(formattings, first_time) << "the second time every movement is in the table";

    // Sequences set again forget the movements they gave (the stand-in counts this one from 0).
    counting.move_to = "\x1b[%d;%df";
    // Without this the movement to the first cell would still come from the table with its old
    // ending H.
    terminal_update_forget_moves(counting);
    EXPECT_EQ(update(counting).substr(0, 6), "\x1b[0;0f");
}

}  // namespace
