// Checks the shipped help text: what the help viewer loads of it, its width and its sections.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef KORVALE_SOURCE_DIR
#define KORVALE_SOURCE_DIR "."
#endif

namespace {

constexpr size_t window_width = 65;
constexpr size_t most_lines = 800;

struct HelpText {
    std::vector<std::string> lines;  // the lines before "END OF HELP"
    bool ended = false;              // an "END OF HELP" line was met
    std::string after_end;           // what the file holds after that line
};

// Splits the file as the viewer reads it: CR dropped, LF or NUL ending a line, "END OF HELP" ending the text.
HelpText shipped_help() {
    std::ifstream in(std::string(KORVALE_SOURCE_DIR) + "/data/help.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HelpText help;
    std::string line;
    for (size_t at = 0; at < bytes.size(); ++at) {
        char c = bytes[at];
        if (c == '\r') continue;
        if (c != '\n' && c != '\0') {
            line += c;
            continue;
        }
        if (line == "END OF HELP") {
            help.ended = true;
            help.after_end = bytes.substr(at + 1);
            break;
        }
        help.lines.push_back(line);
        line.clear();
    }
    return help;
}

TEST(HelpText, IsPlainTextThatFitsTheWindowAndEndsWithItsMarker) {
    HelpText help = shipped_help();
    ASSERT_TRUE(help.ended) << "no END OF HELP line, or one without a line end";
    EXPECT_EQ(help.after_end, "") << "END OF HELP is not the last line";
    EXPECT_LE(help.lines.size() + 1, most_lines);
    for (size_t i = 0; i < help.lines.size(); ++i) {
        const std::string& line = help.lines[i];
        EXPECT_LE(line.size(), window_width) << "line " << i << ": " << line;
        for (char c : line) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << i << " holds byte " << int(static_cast<unsigned char>(c));
        }
    }
}

TEST(HelpText, EachFunctionsSectionStartsOnTheLineTheViewerOpensAt) {
    struct Section {
        size_t line;
        const char* heading;
    };
    const Section sections[] = {
        {0, "KORVALE USER'S MANUAL"},
        {116, "DIET"},
        {193, "MENU"},
        {351, "RECIPE"},
        {493, "TABLES"},
    };
    HelpText help = shipped_help();
    for (const Section& section : sections) {
        ASSERT_LT(section.line, help.lines.size());
        const std::string& line = help.lines[section.line];
        EXPECT_EQ(line.compare(0, std::string(section.heading).size(), section.heading), 0)
            << "line " << section.line << " is \"" << line << "\", not the " << section.heading << " heading";
        // The heading opens the window: the line before it is blank, so no section runs into the next.
        if (section.line > 0) {
            EXPECT_EQ(help.lines[section.line - 1], "") << "before line " << section.line;
        }
    }
}

}  // namespace
