// The welcome screen, its display switches, and the way from it into the Diet document menu.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "choices/main_choice.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/video.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"

namespace {

// Starts the whole program on a fresh headless machine and checks the welcome screen cell by cell,
// in text and attribute, then the document menu that a key leads to. F5 and F6 change how or where
// the program writes, so those tests compare screen dumps or look into the text buffer that is not
// displayed. Loops over several cases call shell_fresh and scenario_stop themselves, since the
// fixture does this just once per test.
class WelcomeScreen : public ShellTest {};
class StartUp : public ShellTest {};

// Row and column count from 0, so row 24 is the last of the 25 and a text at column 24 has 24
// cells to its left.
struct PlacedText {
    int row;
    int column;
    const char* text;
};

const PlacedText welcome_texts[] = {
    {6, 28, "W E L C O M E   T O"},
    {8, 31, "K O R V A L E"},
    {10, 32, "Version 2.1"},
    {16, 24, "╔═══════════════════════════╗"},
    {17, 24, "║ Press Any Key to Continue ║"},
    {18, 24, "╚═══════════════════════════╝"},
};

const char* const key_line = "Screen Display, Press: F5-BIOS/DIRECT   F6-Hercules";

void expect_welcome_texts_shown() {
    for (const PlacedText& placed : welcome_texts) {
        std::string expected = placed.text;
        // Reads 29 cells, the width of the box, for each text. Shorter texts are then compared as
        // a prefix, cut by the byte length of the expected text, because a box character is one
        // cell but several bytes.
        std::string shown = screen_text(placed.row, placed.column, 29);
        EXPECT_EQ(shown.substr(0, expected.size()), expected) << "row " << placed.row;
        // Just the first cell of each text is checked. In a PC text attribute the high digit is
        // the background and the low one the foreground: 0x1E is yellow on blue.
        EXPECT_EQ(screen_attribute(placed.row, placed.column), 0x1E) << "row " << placed.row;
    }
}

TEST_F(WelcomeScreen, ShowsItsTextsAndKeyLineInTheirAttributes) {
    scenario_start(korvale_run);
    expect_welcome_texts_shown();
    // The key line is 51 characters long and starts at column 1, so it fills columns 1 to 51, the
    // same range the attribute loop covers.
    EXPECT_EQ(screen_text(24, 1, 51), key_line);
    for (int column = 1; column <= 51; ++column) EXPECT_EQ(screen_attribute(24, column), 0x74) << column;
    EXPECT_EQ(screen_attribute(0, 0), 0x40);
    EXPECT_FALSE(pc_cursor_visible());
    EXPECT_FALSE(scenario_finished());
}

TEST_F(WelcomeScreen, EachSwitchPressedTwiceComesBackToTheStart) {
    const char* const switches[] = {"F5", "F6"};
    for (const char* key : switches) {
        SCOPED_TRACE(key);
        shell_fresh();
        scenario_start(korvale_run);
        std::string before = screen_dump();
        scenario_keys({key});
        scenario_keys({key});
        EXPECT_EQ(screen_dump(), before);
        // The dump alone could match while a switch was still set, so the write mode and segment
        // are checked as well.
        EXPECT_EQ(video_state.direct, 1);
        EXPECT_EQ(video_state.segment, colour_text_segment);
        EXPECT_FALSE(scenario_finished());
        scenario_stop();
    }
}

TEST_F(WelcomeScreen, BiosWritesShowTheSameScreenAsDirectWrites) {
    scenario_start(korvale_run);
    std::string direct = screen_dump();
    scenario_keys({"F5"});
    EXPECT_EQ(video_state.direct, 0);
    EXPECT_EQ(screen_dump(), direct);
}

TEST_F(WelcomeScreen, OtherBufferHidesDirectWritesButNotTheKeyLine) {
    scenario_start(korvale_run);
    scenario_keys({"F6"});
    EXPECT_EQ(video_state.segment, mono_text_segment);
    EXPECT_EQ(screen_text(24, 1, 51), key_line);
    // The welcome texts went into the hidden buffer.
    const uint8_t* hidden = pc_text_buffer(mono_text_segment);
    // A cell takes two bytes, the character and then its attribute, with 80 cells to a row. Row 8,
    // column 31 is cell 671, so its character is at byte 1342 and its attribute at 1343.
    EXPECT_EQ(hidden[(8 * 80 + 31) * 2], 'K');
    EXPECT_EQ(hidden[(8 * 80 + 31) * 2 + 1], 0x1E);
    // Going on, the document menu is written where it cannot be seen.
    scenario_keys({"ENTER"});
    EXPECT_NE(screen_text(8, 5, 23), "N - to begin a New Diet");
    EXPECT_EQ(hidden[(8 * 80 + 5) * 2], 'N');
}

TEST_F(StartUp, AnyKeyLeadsStraightIntoTheDietDocumentMenu) {
    const char* const keys[] = {"ENTER", "F2", "x", "ESC"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        shell_fresh();
        // Must follow shell_fresh, which moves to a new empty directory. Without the file, a
        // message about it would fill row 24, which is checked for blanks below.
        ASSERT_TRUE(write_file("words.txt", "WHOLE,WHL\n"));
        scenario_start(korvale_run);
        scenario_keys({key});
        EXPECT_EQ(screen_text(6, 5, 6), "Press:");
        EXPECT_EQ(screen_text(8, 5, 23), "N - to begin a New Diet");
        EXPECT_EQ(screen_text(16, 5, 20), "ESC - to do nothing ");
        // The box of a document not loaded ends on row 17.
        EXPECT_EQ(screen_text(17, 4, 1), "╚");
        EXPECT_EQ(screen_text(17, 41, 1), "╝");
        EXPECT_EQ(highlighted_key_bar_position(), 0);
        // The welcome texts and key line are gone.
        EXPECT_EQ(screen_text(6, 42, 5), "     ");
        EXPECT_EQ(screen_text(8, 42, 2), "  ");
        EXPECT_EQ(screen_text(17, 42, 10), "          ");
        EXPECT_EQ(screen_text(24, 1, 20), "                    ");
        EXPECT_EQ(screen_attribute(24, 1), 0x74);
        EXPECT_EQ(screen_attribute(3, 50), 0x1E);
        EXPECT_FALSE(scenario_finished());
        scenario_stop();
    }
}

// The words file is read at start; one missing or damaged is named on the message line of the first
// screen after the welcome.
TEST_F(StartUp, AMissingOrDamagedWordsFileIsNamedOnTheMessageLine) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "words.txt is missing: words are found by their beginnings only"},
        {"# forms\nWHOLE,WHL\nSKIM\n", "words.txt line 3 cannot be read: words are found by their beginnings only"},
    };
    for (const auto& words : cases) {
        SCOPED_TRACE(words.second);
        shell_fresh();
        if (words.first) {
            ASSERT_TRUE(write_file("words.txt", words.first));
        }
        scenario_start(korvale_run);
        scenario_keys({"ENTER"});
        EXPECT_EQ(screen_text(8, 5, 23), "N - to begin a New Diet");
        // Blanks pad the message to the 79 cells from column 1 to the row's end, so remains of the
        // longer-lived key line would show: the first message has 62 characters and gets 17
        // blanks.
        EXPECT_EQ(screen_text(24, 1, 79), std::string(words.second).append(79 - std::strlen(words.second), ' '));
        scenario_stop();
    }
}

}  // namespace
