// put_text in its two ways, the BIOS call dispatcher, fills, the cursor services and the display state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/frame.h"
#include "screen/video.h"
#include "screen_setup.h"

namespace {

// Writes to a simulated machine through the screen layer, then reads back the cells, attributes,
// cursor and return values. Most output goes two ways, straight into a text buffer or through BIOS
// services, and video_state.direct picks which. That state and the machine are shared by the
// tests, so each one that touches the screen begins with screen_fresh, and sets direct to 0 only
// afterwards because the reset turns it on again.
struct PutTextCase {
    const char* name;
    const char* text;
    // last is a column here, since the table's cases are all horizontal; for vertical text it is
    // the last row.
    int16_t row, column, vertical, last;
    int16_t direct_result;
    const char* direct_shown;  // row 3, columns 70-79 after the call ('.' = untouched blank)
    // Also the column where the BIOS way must leave the cursor.
    int16_t bios_result;
    const char* bios_shown;
};

// Row 3, columns 70 to 79, with untouched cells as '.'.
std::string row3_tail() {
    std::string shown;
    for (int column = 70; column < 80; ++column) {
        uint8_t c = screen_char(3, column);
        // A space that put_text wrote carries 0x1E and stays a space, so a stray written blank
        // can't pass for an untouched cell.
        shown += c == ' ' && screen_attribute(3, column) != 0x1E ? '.' : static_cast<char>(c);
    }
    return shown;
}

TEST(PutText, HorizontalEdgesDifferBetweenDirectAndBiosWriting) {
    // Directly, text past last is dropped and the result is the column after the last cell
    // written: ABCDEFGHIJ at 75 gives ABCDE and 80. Through the BIOS the position is held at last
    // and later characters overwrite that cell, giving ABCDJ and 79. A start beyond last is pulled
    // back to it, even for empty text.
    const PutTextCase cases[] = {
        {"starts beyond last", "ABC", 3, 78, 0, 75, 78, "..........", 75, ".....C...."},
        {"empty text", "", 3, 72, 0, 79, 72, "..........", 72, ".........."},
        {"empty text beyond last", "", 3, 78, 0, 74, 78, "..........", 74, ".........."},
        {"ends in column 79", "ABCDE", 3, 75, 0, 79, 80, ".....ABCDE", 79, ".....ABCDE"},
        {"ten characters at 75", "ABCDEFGHIJ", 3, 75, 0, 79, 80, ".....ABCDE", 79, ".....ABCDJ"},
        {"stops at an inner last", "ABCDEF", 3, 70, 0, 73, 74, "ABCD......", 73, "ABCF......"},
        // The BIOS way compares positions as signed bytes: 200 counts as negative and is not held.
        {"start far beyond last", "AB", 3, 200, 0, 79, 200, "..........", 202, ".........."},
    };
    for (int direct = 1; direct >= 0; --direct)
        for (const PutTextCase& c : cases) {
            // Each case writes to row 3, so letters left by the case before would show in
            // row3_tail.
            screen_fresh();
            video_state.direct = static_cast<int16_t>(direct);
            // Parked away from row 3, so that the checks below can tell a cursor that moved from
            // one that didn't.
            place_cursor(10, 10);
            int16_t result = put_text(c.text, c.row, c.column, c.vertical, 0x1E, c.last);
            SCOPED_TRACE(std::string(c.name) + (direct ? " (direct)" : " (BIOS)"));
            EXPECT_EQ(result, direct ? c.direct_result : c.bios_result);
            EXPECT_EQ(row3_tail(), direct ? c.direct_shown : c.bios_shown);
            // With ten characters at 75, an unchecked F would fall on cell 3 * 80 + 80 = 320,
            // which is row 4, column 0.
            EXPECT_EQ(screen_char(4, 0), ' ') << "nothing runs on into the next row";
            if (direct) {
                EXPECT_EQ(pc_cursor().row, 10);
                EXPECT_EQ(pc_cursor().column, 10);
            } else {
                EXPECT_EQ(pc_cursor().row, c.row);
                EXPECT_EQ(pc_cursor().column, c.bios_result);
            }
        }
}

TEST(PutText, VerticalReturnsTheColumnDirectlyAndTheRowAfterThroughBios) {
    screen_fresh();
    EXPECT_EQ(put_text("ABCD", 2, 40, 1, 0x1E, 3), 40);
    // One cell from each of rows 2, 3 and 4: B stands in the last row allowed, and row 4 stays
    // blank.
    EXPECT_EQ(screen_text(2, 40, 1) + screen_text(3, 40, 1) + screen_text(4, 40, 1), "AB ");
    EXPECT_EQ(put_text("XYZ", 10, 41, 1, 0x1E, 24), 41);
    EXPECT_EQ(screen_text(12, 41, 1), "Z");

    screen_fresh();
    video_state.direct = 0;
    // Row 3 is held as the last, so C and D overwrite B there; XYZ below has room and ends at 10 +
    // 3 = 13.
    EXPECT_EQ(put_text("ABCD", 2, 40, 1, 0x1E, 3), 3);
    EXPECT_EQ(screen_text(2, 40, 1) + screen_text(3, 40, 1) + screen_text(4, 40, 1), "AD ");
    EXPECT_EQ(put_text("XYZ", 10, 41, 1, 0x1E, 24), 13);
    EXPECT_EQ(screen_text(12, 41, 1), "Z");
    EXPECT_EQ(pc_cursor().row, 13);
    EXPECT_EQ(pc_cursor().column, 41);
}

TEST(PutText, WritesTheAttributeOfEveryCell) {
    for (int16_t direct : {1, 0}) {
        screen_fresh();
        video_state.direct = direct;
        put_text("Hi", 5, 0, 0, 0x1174, 79);  // only the low byte counts
        EXPECT_EQ(screen_attribute(5, 0), 0x74);
        EXPECT_EQ(screen_attribute(5, 1), 0x74);
        // The cell after the text keeps the attribute of a fresh screen.
        EXPECT_EQ(screen_attribute(5, 2), 0x07);
    }
}

TEST(PutText, DirectWritingGoesToTheChosenBufferAndBiosToTheShownOne) {
    screen_fresh();
    // This changes the buffer that direct writing uses, not the one shown, which screen_char goes
    // on reading.
    toggle_video_buffer();
    ASSERT_EQ(video_state.segment, mono_text_segment);
    put_text("D", 0, 0, 0, 0x1E, 79);
    EXPECT_EQ(buffer_cell(mono_text_segment, 0, 0)[0], 'D');
    EXPECT_EQ(screen_char(0, 0), ' ');
    video_state.direct = 0;
    put_text("B", 0, 1, 0, 0x1E, 79);
    EXPECT_EQ(screen_char(0, 1), 'B');
    EXPECT_EQ(buffer_cell(mono_text_segment, 0, 1)[0], ' ');
}

TEST(PutText, DirectWritingNeverLeavesTheBuffer) {
    screen_fresh();
    // The last cell of the screen is written; what would lie past the buffer is dropped.
    EXPECT_EQ(put_text("AB", 24, 79, 0, 0x1E, 200), 81);
    EXPECT_EQ(screen_char(24, 79), 'A');
    // C and D fill rows 23 and 24; E and F would need rows 25 and 26, though last allows 60.
    EXPECT_EQ(put_text("CDEF", 23, 5, 1, 0x1E, 60), 5);
    EXPECT_EQ(screen_char(23, 5), 'C');
    EXPECT_EQ(screen_char(24, 5), 'D');
    // Row -1, column 79 is cell -80 + 79 = -1, so G is dropped and H lands on cell 0.
    EXPECT_EQ(put_text("GH", -1, 79, 0, 0x1E, 80), 81);
    EXPECT_EQ(screen_char(0, 0), 'H');
}

TEST(BiosCall, ResultTable) {
    screen_fresh();
    place_cursor(7, 33);
    // Read cursor position: DX.
    EXPECT_EQ(bios_call(0x10, 0x0300, 0, 0, 0), 0x0721);
    // Other video functions: AX as the service left it.
    EXPECT_EQ(bios_call(0x10, 0x0200, 0, 0, 0x0102), 0x0200);
    // The result equals the AX passed in, so only the moved cursor proves that the service ran.
    EXPECT_EQ(pc_cursor().row, 1);
    // 0x11 to 0x19: AX.
    EXPECT_EQ(bios_call(0x11, 0x1234, 1, 2, 3), 0x1234);
    EXPECT_EQ(bios_call(0x19, 0x4321, 1, 2, 3), 0x4321);
    // 0x1A: DX (function 1 of the timer leaves the registers as they were).
    pc_use_timer_clock([]() -> uint64_t { return 4000000; });  // 72800 ticks: 0x0001 0x1C60
    EXPECT_EQ(bios_call(0x1A, 0x0100, 1, 2, 0x5678), 0x5678);
    // 72800 is 65536 + 7264: DX gets the low word 0x1C60, and the 1 goes to CX.
    EXPECT_EQ(bios_call(0x1A, 0x0000, 1, 2, 0x5678), 0x1C60);
    // 0x1B issues 0x1A: the tick count's high word replaces CX.
    EXPECT_EQ(bios_call(0x1B, 0x0000, 0, 0x1234, 0), 0x0001);
    EXPECT_EQ(bios_call(0x1B, 0x0100, 0, 0x1234, 0), 0x1234);
}

TEST(BiosCall, ServicesOutsideTheTableIssueNothing) {
    // 0x0F and 0x1C lie just outside the served range of 0x10 to 0x1B.
    for (int16_t service : {0x0F, 0x1C, 0x00, -1, 0x21}) {
        screen_fresh();
        place_cursor(4, 4);
        // A video call that would move the cursor, if it were issued as interrupt 0x10.
        EXPECT_EQ(bios_call(service, 0x0200, 0, 0, 0x0909), -1) << service;
        EXPECT_EQ(pc_cursor().row, 4);
    }
}

TEST(BiosCall, FillRectClearsInclusiveRectangleInTheAttribute) {
    screen_fresh();
    put_text("XXXXXX", 5, 9, 0, 0x1E, 79);
    // Both corners belong to the rectangle, so columns 10 to 12 go blank and the X at 9, 13 and 14
    // stay. Only the low byte of 0x4102 is used as the attribute.
    fill_rect(5, 10, 6, 12, 0x4102);
    EXPECT_EQ(screen_text(5, 9, 6), "X   XX");
    EXPECT_EQ(screen_attribute(5, 10), 0x02);
    EXPECT_EQ(screen_attribute(6, 12), 0x02);
    EXPECT_EQ(screen_attribute(6, 13), 0x07);
    EXPECT_EQ(screen_attribute(7, 10), 0x07);
    EXPECT_EQ(screen_attribute(5, 9), 0x1E);
}

TEST(BiosCall, CursorServices) {
    struct ShapeCase {
        void (*service)();
        uint8_t start, end;
        bool visible;
    };
    const ShapeCase cases[] = {
        {hide_cursor, 0x30, 0x07, false}, {underline_cursor, 0x06, 0x07, true}, {insert_cursor, 0x04, 0x07, true}};
    // There is no reset between shapes, so underline_cursor must also bring back the cursor that
    // hide_cursor put out.
    screen_fresh();
    for (const ShapeCase& c : cases) {
        c.service();
        EXPECT_EQ(pc_cursor().start_line, c.start);
        EXPECT_EQ(pc_cursor().end_line, c.end);
        EXPECT_EQ(pc_cursor_visible(), c.visible);
    }
    place_cursor(24, 79);
    EXPECT_EQ(pc_cursor().row, 24);
    EXPECT_EQ(pc_cursor().column, 79);
}

TEST(Display, SelectionFollowsTheCrtWordAndTogglesComeBack) {
    screen_fresh(true);
    EXPECT_EQ(video_state.segment, mono_text_segment);
    screen_fresh(false);
    EXPECT_EQ(video_state.segment, colour_text_segment);
    EXPECT_EQ(video_state.direct, 1);
    toggle_video_buffer();
    EXPECT_EQ(video_state.segment, mono_text_segment);
    toggle_video_buffer();
    EXPECT_EQ(video_state.segment, colour_text_segment);
    toggle_direct_video();
    EXPECT_EQ(video_state.direct, 0);
    toggle_direct_video();
    EXPECT_EQ(video_state.direct, 1);
}

TEST(Display, Cp437ConvertsOnceAndKeepsThePointer) {
    static const char* const literal = "┌─┐ é";
    const char* first = cp437(literal);
    // The same pointer must come back, not just equal text.
    EXPECT_EQ(cp437(literal), first);
    // Twelve UTF-8 bytes become five, one for each character.
    EXPECT_STREQ(first, "\xDA\xC4\xBF \x82");
    static const char other[] = "│";
    EXPECT_STREQ(cp437(other), "\xB3");
    EXPECT_STREQ(cp437(""), "");
}

TEST(Frame, TitleBarPaintsTheRowsOfTheFrame) {
    screen_fresh();
    // Puts text in the body first, so that the blanks expected there show that the title bar
    // clears it.
    put_text("old", 10, 10, 0, 0x02, 79);
    show_title_bar();
    EXPECT_EQ(screen_row(0), std::string(33, ' ') + "K O R V A L E" + std::string(34, ' '));
    EXPECT_EQ(screen_text(10, 10, 3), "   ");
    // The rows sampled include both edges of each colour band: 0 to 1, 2 to 22 and 23 to 24.
    const struct {
        int row;
        uint8_t attribute;
    } rows[] = {{0, 0x40}, {1, 0x40}, {2, 0x1E}, {12, 0x1E}, {22, 0x1E}, {23, 0x74}, {24, 0x74}};
    for (const auto& r : rows)
        for (int column : {0, 40, 79}) EXPECT_EQ(screen_attribute(r.row, column), r.attribute) << r.row;
}

TEST(Frame, KeyBarHighlightsOnlyAChoiceWithinTheLabels) {
    const std::string labels =
        "F1-Diet    F2-Menu    F3-Recipe  F4-Tables  ESC-Exit   F9-Print   F10-Help   ";
    for (int16_t current : {0, 3, 6, 8, 9, -1}) {
        screen_fresh();
        // The labels fill 7 * 11 = 77 columns; the last three keep the title bar's 0x40, so it has
        // to be painted first.
        show_title_bar();
        show_key_bar(key_bar_labels, 6, current);
        SCOPED_TRACE(current);
        std::string expected = labels;
        // Only ASCII comes before position 42, so the byte index is also the column.
        expected.replace(42, 1, "│");
        EXPECT_EQ(screen_row(1), expected + "   ");
        for (int column = 0; column < 80; ++column) {
            uint8_t want = 0x1E;
            // The order matters: column 42 lies within label 3 (columns 33 to 43) but keeps 0x17
            // even when that label is highlighted.
            if (column >= 77)
                want = 0x40;
            else if (column == 42)
                want = 0x17;
            else if (current >= 0 && current <= 6 && column / 11 == current)
                want = 0x70;
            EXPECT_EQ(screen_attribute(1, column), want) << "column " << column;
        }
    }
}

TEST(Frame, KeyBarThroughBiosShowsTheSameLabels) {
    screen_fresh();
    show_title_bar();
    show_key_bar(key_bar_labels, 6, 1);
    std::string direct_row = screen_row(1);
    screen_fresh();
    video_state.direct = 0;
    show_title_bar();
    show_key_bar(key_bar_labels, 6, 1);
    EXPECT_EQ(screen_row(1), direct_row);
    // The row comparison covers characters only; column 11 is the first cell of label 1, the
    // highlighted one.
    EXPECT_EQ(screen_attribute(1, 11), 0x70);
}

}  // namespace
