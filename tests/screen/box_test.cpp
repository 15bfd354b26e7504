// Framed boxes, the cells saved under a pop-up, and the message and prompt lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/frame.h"
#include "screen/video.h"
#include "screen_setup.h"

namespace {

// Checks box drawing, saving and restoring of rectangles, and the message and prompt lines by
// reading the cells back from the emulated text buffer. Tests begin with screen_fresh, and several
// then switch video_state.direct to run the same drawing through direct writes or through the
// BIOS. For a pop-up the order is save, fill, frame, text, restore, and copies of the displayed
// buffer taken before and after must be equal. The copies are needed because the buffer itself
// changes with later drawing.
std::vector<uint8_t> shown_screen() {
    const uint8_t* cells = pc_text_buffer(pc_displayed_segment());
    return std::vector<uint8_t>(cells, cells + text_buffer_bytes);
}

// A screen with something in every cell, so a restore that misses one shows.
void scribble_screen() {
    for (int16_t row = 0; row < 25; ++row) {
        char line[81];
        // The letter steps by one along both the row and the column, so cells put back one place
        // off also show.
        for (int column = 0; column < 80; ++column) line[column] = static_cast<char>('A' + (row + column) % 26);
        line[80] = 0;
        // Each row has its own attribute, so a restore that brings back characters but not colours
        // is noticed.
        put_text(line, row, 0, 0, static_cast<uint16_t>(0x10 + row), 79);
    }
}

TEST(Box, FramesInBothStylesAndLeavesTheInside) {
    struct StyleCase {
        int16_t style;
        uint8_t horizontal, vertical, top_left, bottom_left, top_right, bottom_right;
    };
    // The corners stand in the order of the struct, both left ones before both right ones, not
    // clockwise.
    const StyleCase styles[] = {{0, 0xC4, 0xB3, 0xDA, 0xC0, 0xBF, 0xD9}, {1, 0xCD, 0xBA, 0xC9, 0xC8, 0xBB, 0xBC}};
    for (int16_t direct : {1, 0})
        for (const StyleCase& s : styles) {
            screen_fresh();
            video_state.direct = direct;
            // Written before the box, with an attribute of its own, so the later checks prove that
            // draw_box touches neither the characters nor the colour inside.
            put_text("inside", 7, 15, 0, 0x1E, 79);
            draw_box(s.style, 5, 10, 9, 30, attribute_box);
            SCOPED_TRACE(std::to_string(s.style) + (direct ? " direct" : " BIOS"));
            EXPECT_EQ(screen_char(5, 10), s.top_left);
            EXPECT_EQ(screen_char(5, 30), s.top_right);
            EXPECT_EQ(screen_char(9, 10), s.bottom_left);
            EXPECT_EQ(screen_char(9, 30), s.bottom_right);
            for (int column = 11; column <= 29; ++column) {
                EXPECT_EQ(screen_char(5, column), s.horizontal);
                EXPECT_EQ(screen_char(9, column), s.horizontal);
            }
            for (int row = 6; row <= 8; ++row) {
                EXPECT_EQ(screen_char(row, 10), s.vertical);
                EXPECT_EQ(screen_char(row, 30), s.vertical);
                EXPECT_EQ(screen_attribute(row, 30), attribute_box);
            }
            EXPECT_EQ(screen_text(7, 15, 6), "inside");
            EXPECT_EQ(screen_attribute(7, 15), 0x1E);
            // Nothing outside the frame.
            EXPECT_EQ(screen_char(4, 10), ' ');
            EXPECT_EQ(screen_char(10, 30), ' ');
            EXPECT_EQ(screen_char(7, 31), ' ');
        }
}

TEST(Box, SidesLongerThanTheLineStringsHaveGaps) {
    screen_fresh();
    // 23 inner rows: the vertical strings of 22 stop one row short of the bottom corners.
    draw_box(0, 0, 0, 24, 79, attribute_box);
    // The sides begin at row 1, so 22 characters end at row 22; row 23 stays blank and the corners
    // stand at row 24.
    EXPECT_EQ(screen_char(22, 0), 0xB3);
    EXPECT_EQ(screen_char(23, 0), ' ');
    EXPECT_EQ(screen_char(23, 79), ' ');
    EXPECT_EQ(screen_char(24, 0), 0xC0);
    // 78 inner columns exactly fit.
    EXPECT_EQ(screen_char(0, 78), 0xC4);
    EXPECT_EQ(screen_char(24, 78), 0xC4);

    // The edges start at column 1 and their 78 characters end at column 78. The right side at
    // column 80 is off the screen and is not looked at.
    screen_fresh();
    // 79 inner columns: the last inner column of both edges stays empty.
    draw_box(1, 2, 0, 6, 80, attribute_box);
    EXPECT_EQ(screen_char(2, 78), 0xCD);
    EXPECT_EQ(screen_char(2, 79), ' ');
    EXPECT_EQ(screen_char(6, 79), ' ');
}

TEST(Box, ThroughBiosTheSidesPileUpAtTheInnerEdge) {
    screen_fresh();
    // The same full-screen box as above with direct writes turned off: the gap at row 23 must be
    // there too, and the bottom right corner must still reach the last cell of the screen.
    video_state.direct = 0;
    draw_box(0, 0, 0, 24, 79, attribute_box);
    // The 23rd row of the sides is never reached: the strings run out at row 22 as in direct mode.
    EXPECT_EQ(screen_char(23, 0), ' ');
    EXPECT_EQ(screen_char(24, 79), 0xD9);
}

// One way of showing a pop-up: the drawing path, whether the video buffer is switched after the
// screen was filled, and whether the machine starts as monochrome.
struct PopupCase {
    const char* name;
    int16_t direct;
    bool hercules_toggled;
    bool monochrome;
};

TEST(Box, PopupPatternRestoresWhatTheUserSaw) {
    const PopupCase cases[] = {
        {"direct", 1, false, false},
        {"BIOS", 0, false, false},
        {"monochrome", 1, false, true},
        {"direct into the other buffer", 1, true, false},
        {"BIOS with the other buffer chosen", 0, true, false},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        screen_fresh(c.monochrome);
        scribble_screen();
        // Switched after the letters were written and before the copy is taken, so the copy is of
        // whatever is displayed from then on.
        if (c.hercules_toggled) toggle_video_buffer();
        video_state.direct = c.direct;
        std::vector<uint8_t> before = shown_screen();

        const int16_t top = 6, left = 20, bottom = 12, right = 50;
        // The saved area has one more row above and one more column to the left than the box: rows
        // 5 to 12 and columns 19 to 50 make 8 by 32 cells of two bytes, 512 in all.
        std::vector<uint8_t> saved(static_cast<size_t>((bottom - top + 2) * (right - left + 2) * 2));
        save_rect(top - 1, left - 1, bottom, right, saved.data());
        fill_rect(top, left, bottom, right, attribute_box);
        draw_box(1, top, left, bottom, right, attribute_box);
        put_text("Delete it?", top + 2, left + 2, 0, attribute_box, right - 1);
        // Shows that the pop-up was really visible, without which an unchanged screen at the end
        // would prove nothing. Direct writes after the switch are left out, since they may land in
        // the buffer that is not displayed.
        if (!c.hercules_toggled || c.direct == 0) {
            EXPECT_NE(shown_screen(), before);
        }
        // Must name the same corners as save_rect, because the saved bytes hold cells only and not
        // where they came from.
        restore_rect(top - 1, left - 1, bottom, right, saved.data());
        EXPECT_EQ(shown_screen(), before);
    }
}

TEST(Box, SaveAndRestoreCopyCellsRowByRow) {
    screen_fresh();
    put_text("ab", 3, 4, 0, 0x21, 79);
    put_text("cd", 4, 4, 0, 0x22, 79);
    uint8_t saved[8];
    save_rect(3, 4, 4, 5, saved);
    // A cell is its character followed by its attribute, and the rows follow each other without
    // padding.
    const uint8_t expected[8] = {'a', 0x21, 'b', 0x21, 'c', 0x22, 'd', 0x22};
    EXPECT_EQ(std::memcmp(saved, expected, 8), 0);
    const uint8_t other[8] = {'w', 0x31, 'x', 0x32, 'y', 0x33, 'z', 0x34};
    // Bytes can be put back at any place; here a 2 by 2 block lands at column 70, and the cell to
    // its right stays blank.
    restore_rect(10, 70, 11, 71, other);
    EXPECT_EQ(screen_text(10, 70, 2) + screen_text(11, 70, 2), "wxyz");
    EXPECT_EQ(screen_attribute(11, 71), 0x34);
    EXPECT_EQ(screen_char(10, 72), ' ');
}

TEST(Box, RectanglesReachingOffTheScreenCopyOnlyTheCellsOnIt) {
    screen_fresh();
    scribble_screen();
    std::vector<uint8_t> before = shown_screen();
    // A box in the top-left corner saves from row -1 and column -1.
    std::vector<uint8_t> saved(static_cast<size_t>(4 * 6 * 2), 0xEE);
    save_rect(-1, -1, 2, 4, saved.data());
    // The cells off the screen keep their place in the buffer: rows -1 to 2 and columns -1 to 4
    // make rows of six, so cell (0, 0) is the eighth cell, at byte 14.
    EXPECT_EQ(saved[(1 * 6 + 1) * 2], 'A');  // cell (0, 0)
    fill_rect(0, 0, 2, 4, attribute_box);
    restore_rect(-1, -1, 2, 4, saved.data());
    EXPECT_EQ(shown_screen(), before);
}

TEST(MessageLines, MessagesAndClearing) {
    screen_fresh();
    // A message starts with a blank in column 0, so eight characters give 9, the column after the
    // text.
    EXPECT_EQ(show_message("Saved..."), 9);
    EXPECT_EQ(screen_text(24, 0, 10), " Saved... ");
    EXPECT_EQ(screen_attribute(24, 1), attribute_message);
    // An attribute unlike that of the message line, so the checks show which row each clearing
    // call touches.
    put_text("prompt", 23, 0, 0, 0x71, 79);
    clear_message_line();
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
    EXPECT_EQ(screen_attribute(24, 0), attribute_message);
    EXPECT_EQ(screen_attribute(24, 79), attribute_message);
    EXPECT_EQ(screen_text(23, 0, 6), "prompt");
    clear_prompt_line();
    EXPECT_EQ(screen_row(23), std::string(80, ' '));
    EXPECT_EQ(screen_attribute(23, 5), attribute_message);
    EXPECT_EQ(screen_attribute(22, 5), 0x07);
}

TEST(MessageLines, LongMessagesStopAtTheLastColumn) {
    screen_fresh();
    std::string text(100, 'm');
    // The leading blank and 79 letters fill the row. Direct writing returns 80, one past the last
    // column, while the BIOS path below returns 79.
    EXPECT_EQ(show_message(text.c_str()), 80);
    EXPECT_EQ(screen_char(24, 79), 'm');
    video_state.direct = 0;
    EXPECT_EQ(show_message(text.c_str()), 79);
}

TEST(MessageLines, ALastingMessageIsShownOnTheNextScreenOnly) {
    screen_fresh();
    show_lasting_message("Handout page written to ", "MONDAY.html");
    EXPECT_EQ(screen_text(24, 0, 36), " Handout page written to MONDAY.html");
    // The first title bar after the message keeps it on the bottom line; the second one clears it.
    show_title_bar();
    EXPECT_EQ(screen_text(24, 0, 36), " Handout page written to MONDAY.html");
    EXPECT_EQ(screen_attribute(24, 1), attribute_message);
    show_title_bar();
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
}

}  // namespace
