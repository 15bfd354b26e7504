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
constexpr size_t most_lines = 2000;  // the lines the viewer holds (help_max_lines)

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

TEST(HelpText, EachFunctionsSectionHasOneHeadingTheViewerFinds) {
    // The viewer opens a function's section at the line that begins with its word and a colon and is
    // underlined with '='; the manual's own title opens it for any other function.
    HelpText help = shipped_help();
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines[0], "KORVALE USER'S MANUAL");
    for (const char* heading : {"DIET:", "MENU:", "RECIPE:", "TABLES:"}) {
        SCOPED_TRACE(heading);
        std::vector<size_t> found;
        for (size_t i = 0; i + 1 < help.lines.size(); ++i) {
            const std::string& underline = help.lines[i + 1];
            bool underlined = !underline.empty() && underline.find_first_not_of('=') == std::string::npos;
            if (help.lines[i].rfind(heading, 0) == 0 && underlined) found.push_back(i);
        }
        ASSERT_EQ(found.size(), 1u);
        // The heading opens the window: the line before it is blank, so no section runs into the next.
        EXPECT_EQ(help.lines[found[0] - 1], "") << "before line " << found[0];
    }
}

}  // namespace
