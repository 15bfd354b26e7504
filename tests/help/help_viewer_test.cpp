// The help viewer: where it opens, how its keys page within the text, the loading rules of help.txt,
// and what the user sees when the file is missing or memory runs out.
#include "help/help_viewer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "choices/main_choice.h"
#include "help/help_text.h"
#include "platform/headless/headless.h"
#include "screen/video.h"
#include "support/help_fixture.h"
#include "support/screen_end_code.h"
#include "support/screen_shown.h"
#include "support/workdir.h"

namespace {

// The function last entered, as the shell hands it to the viewer.
MainChoice entered_function = choice_none;

// A fresh headless machine, no function entered, help lines from the heap, in a new empty working directory.
class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        select_display();
        entered_function = choice_none;
        help_reset();
        make_work_dir();
    }
    void TearDown() override {
        scenario_stop();
        help_reset();
    }
};

TEST_F(HelpViewer, WithoutHelpTxtItSaysSoUntilAKey) {
    // No file, a FIFO that no writer will ever fill, a directory: none is waited on or read.
    const struct {
        const char* name;
        int (*make)();
    } cases[] = {
        {"missing", [] { return 0; }},
        {"a FIFO", [] { return mkfifo("help.txt", 0600); }},
        {"a directory", [] { return mkdir("help.txt", 0755); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        make_work_dir();
        ASSERT_EQ(test.make(), 0);
        // As after the Tables screen was entered.
        entered_function = choice_tables;
        // The screen is drawn again after the key.
        scenario_start([] { return ending_code(help_viewer(entered_function)); });
        EXPECT_FALSE(scenario_finished());
        EXPECT_SHOWN(24, 1, "Can't open help file...");
        scenario_keys({"SPACE"});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), choice_number(choice_tables));
    }
}

TEST_F(HelpViewer, AHangUpInTheViewerFreesItsLines) {
    // The lines of a viewer left by a hang-up are not kept past it (the leak check of the sanitized
    // build sees any that are lost when the viewer opens again).
    ASSERT_TRUE(write_file("help.txt", numbered_help(40)));
    scenario_start([] { return ending_code(help_viewer(entered_function)); });
    EXPECT_EQ(help_top_line(), 0);
    scenario_hangup();
    scenario_start([] { return ending_code(help_viewer(entered_function)); });
    EXPECT_EQ(help_top_line(), 0);
    scenario_keys({"ESC"});
    EXPECT_TRUE(scenario_finished());
}

TEST_F(HelpViewer, EachFunctionOpensAtItsSectionsHeadingWhereverItStands) {
    // Numbered lines with the headings put where a test case says; a heading missing leaves the line the
    // shipped manual has it on, a heading not underlined is no heading.
    struct SectionCase {
        const char* name;
        MainChoice function;
        std::vector<std::pair<int, std::string>> put;  // line, text
        int16_t first;
    };
    const SectionCase cases[] = {
        {"Diet heading moved down", choice_diet, {{130, "DIET: THE BASIS"}, {131, "==============="}}, 130},
        {"Menu heading moved up", choice_menu, {{150, "MENU: MEALS"}, {151, "==========="}}, 150},
        {"Recipe heading", choice_recipe, {{321, "RECIPE: RECIPES"}, {322, "==="}}, 321},
        {"Tables heading first line", choice_tables, {{0, "TABLES:"}, {1, "="}}, 0},
        {"no heading: the shipped line", choice_diet, {}, 116},
        {"no underline: the shipped line", choice_menu, {{150, "MENU: MEALS"}, {151, "text"}}, 193},
        {"underline with more: the shipped line", choice_recipe, {{10, "RECIPE:"}, {11, "== x"}}, 320},
        {"heading on the last line: the shipped line", choice_tables, {{599, "TABLES:"}}, 461},
        {"the heading of another function", choice_diet, {{10, "MENU:"}, {11, "====="}}, 116},
        {"no function", choice_none, {{10, "DIET:"}, {11, "====="}}, 0},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> text;
        for (int i = 0; i < 600; ++i) text.push_back(numbered_line(i));
        for (const auto& put : c.put) text[static_cast<size_t>(put.first)] = put.second;
        std::vector<const char*> lines;
        for (const std::string& line : text) lines.push_back(line.c_str());
        EXPECT_EQ(help_first_line(c.function, lines.data(), static_cast<int16_t>(lines.size())), c.first);
    }
}

// One run of the pager: a text of `count` numbered lines opened at line `first`, then the keys in
// order.
struct PagerCase {
    int count;
    int first;
    std::vector<const char*> keys;
    int top;  // the line shown at the top afterwards
};

// run_pager takes no arguments, so a test hands over its text and first line through these two.
// The text must outlive the scenario, because the pager is given pointers into its strings.
const std::vector<std::string>* pager_text;
int pager_first;

int run_pager() {
    std::vector<const char*> lines;
    for (const std::string& line : *pager_text) lines.push_back(line.c_str());
    // The window starts at row 4, column 5 and is 65 columns wide and 15 rows high; the expected
    // tops and screen positions below follow from these numbers.
    show_help_pages(4, 5, 65, 15, lines.data(), static_cast<int16_t>(pager_first),
                    static_cast<int16_t>(lines.size()));
    return 0;
}

// The highest top is count - 15, or 0 for a shorter text: 200 lines give 185 and 50 give 35. A
// page key moves 14 lines, so one line stays in view: PGDN goes from 20 to 34, PGUP from 40 to 26.
TEST_F(HelpViewer, TheKeysPageWithinTheText) {
    const PagerCase cases[] = {
        {200, 0, {"END"}, 185},        {200, 180, {"PGDN"}, 185},  {200, 20, {"PGDN"}, 34},
        {200, 40, {"PGUP"}, 26},       {200, 0, {"UP"}, 0},        {200, 0, {"PGUP"}, 0},
        {200, 100, {"HOME"}, 0},       {200, 184, {"DOWN", "DOWN"}, 185},
        {200, 116, {}, 116},           {200, 185, {"UP"}, 184},
        // A text whose section lies past its end opens at its last full window.
        {50, 116, {}, 35},             {50, 193, {"DOWN"}, 35},
        // A text shorter than the window shows from its first line and no key moves it.
        {10, 116, {"DOWN", "PGDN", "END"}, 0},
        {15, 0, {"DOWN", "END"}, 0},
    };
    for (const PagerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " lines from " + std::to_string(c.first));
        std::vector<std::string> text;
        for (int i = 0; i < c.count; ++i) text.push_back(numbered_line(i));
        pager_text = &text;
        pager_first = c.first;
        scenario_start(run_pager);
        for (const char* key : c.keys) scenario_keys({key});
        EXPECT_EQ(help_top_line(), c.top);
        int last_shown = c.count - 1 < c.top + 14 ? c.count - 1 : c.top + 14;
        EXPECT_SHOWN(4 + last_shown - c.top, 5, numbered_line(last_shown));
        if (c.count < 15) {
            EXPECT_SHOWN(4 + c.count, 5, std::string(65, ' '));
        }
        EXPECT_EQ(headless_beep_count(), 0);
        scenario_keys({"ESC"});
        EXPECT_TRUE(scenario_finished());
        scenario_stop();
    }
}

// With 40 lines the top can range from 0 to 25, so starting at 10 leaves room for a wrong move in
// either direction to show.
TEST_F(HelpViewer, AnyOtherKeySoundsTheAlarmAndMovesNothing) {
    std::vector<std::string> text;
    for (int i = 0; i < 40; ++i) text.push_back(numbered_line(i));
    pager_text = &text;
    pager_first = 10;
    scenario_start(run_pager);
    scenario_keys({"ENTER", "F1", "a"});
    EXPECT_EQ(headless_beep_count(), 3);
    EXPECT_EQ(help_top_line(), 10);
    scenario_keys({"ESC"});
}

struct LoadCase {
    const char* name;
    std::string file;
    std::vector<std::string> lines;
    bool bad_record;
};

// Writes the bytes as help.txt, loads them and returns copies of the lines. The copies are made
// before free_help_text gives up the loaded text, which lives in one static object shared by all
// calls.
std::vector<std::string> loaded(const std::string& bytes) {
    EXPECT_TRUE(write_file("help.txt", bytes));
    FILE* file = std::fopen("help.txt", "rb");
    static HelpText text;
    load_help_text(file, text);
    std::fclose(file);
    std::vector<std::string> lines(text.lines, text.lines + text.count);
    free_help_text(text);
    return lines;
}

TEST_F(HelpViewer, LoadingRules) {
    const std::string s78(78, 'a'), s79(79, 'b'), s120(120, 'c');
    const LoadCase cases[] = {
        {"CR LF and LF line ends", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}, false},
        {"CR anywhere is dropped", "o\rne\r\r\n", {"one"}, false},
        {"NUL ends a line", std::string("one\0two\n", 8), {"one", "two"}, false},
        {"a last line without its end is dropped", "one\ntwo", {"one"}, false},
        {"the end mark ends the text", "one\nEND OF HELP\r\nthree\n", {"one"}, false},
        {"only the exact line is the end mark", "END OF HELP!\n END OF HELP\n", {"END OF HELP!", " END OF HELP"}, false},
        {"empty lines are lines", "\n\nx\n", {"", "", "x"}, false},
        {"78 characters load whole", s78 + "\n", {s78}, false},
        {"79 characters are a bad record cut to 66", s79 + "\nnext\n", {s79.substr(0, 66), "next"}, true},
        {"the rest of a long line is dropped", s120 + "\r\nnext\n", {s120.substr(0, 66), "next"}, true},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        headless_reset();
        EXPECT_EQ(loaded(c.file), c.lines);
        EXPECT_EQ(screen_text(24, 1, 18) == "Bad Help record...", c.bad_record);
    }
    std::string many;
    for (int i = 0; i < help_max_lines + 100; ++i) many += numbered_line(i) + "\n";
    std::vector<std::string> lines = loaded(many);
    ASSERT_EQ(lines.size(), static_cast<size_t>(help_max_lines));
    EXPECT_EQ(lines.back(), "Line " + std::to_string(help_max_lines - 1));
}

TEST_F(HelpViewer, LongLinesAreShownCutToTheWindow) {
    std::string s78;
    for (int i = 0; i < 78; ++i) s78 += static_cast<char>('A' + i % 26);
    ASSERT_TRUE(write_file("help.txt", s78 + "\n" + std::string(79, 'x') + "\nshort\n"));
    scenario_start([] { return ending_code(help_viewer(entered_function)); });
    EXPECT_SHOWN(4, 5, s78.substr(0, 65));
    EXPECT_SHOWN(4, 70, "║");
    EXPECT_SHOWN(5, 5, std::string(65, 'x'));
    EXPECT_SHOWN(6, 5, "short" + std::string(60, ' '));
    EXPECT_SHOWN(24, 1, "Bad Help record...");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
}

int lines_allowed;
// Grants lines_allowed requests, then fails from there on: with 3, the fourth call and those after
// it return null.
void* running_out(size_t size) { return lines_allowed-- > 0 ? std::malloc(size) : nullptr; }

TEST_F(HelpViewer, RunningOutOfMemoryShowsTheLinesLoadedSoFar) {
    ASSERT_TRUE(write_file("help.txt", numbered_help(40)));
    lines_allowed = 3;
    help_line_allocator = running_out;
    scenario_start([] { return ending_code(help_viewer(entered_function)); });
    EXPECT_SHOWN(24, 1, "Insufficient Memory, Press any key...");
    EXPECT_SHOWN(3, 3, " ");
    scenario_keys({"SPACE"});
    EXPECT_SHOWN(6, 5, "Line 002");
    EXPECT_SHOWN(7, 5, std::string(65, ' '));
    scenario_keys({"ESC"});
    EXPECT_TRUE(scenario_finished());
    help_line_allocator = std::malloc;
}

}  // namespace
