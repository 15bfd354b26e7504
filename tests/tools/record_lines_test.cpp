// The utilities' record reader over every kind of line end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/record_lines.h"

namespace {

// The records of `content` as read_record_start gives them, `length` characters each, and whether the
// end of the file was seen right after the last one.
std::vector<std::string> records_of(std::string content, int length, bool* ended_on_record = nullptr) {
    // fmemopen takes a buffer that is not const, which is why `content` is passed by value. The
    // stream reads straight from it, so it must live until fclose.
    FILE* file = fmemopen(content.empty() ? nullptr : &content[0], content.size(), "r");
    std::vector<std::string> records;
    // Holds the record being read, so `length` must stay within 16; the tests use 4.
    char text[16];
    while (read_record_start(file, text, length) == 0) {
        records.emplace_back(text, static_cast<size_t>(length));
        // Set again after each record, so the caller gets the state after the last one. With no
        // records it stays as it was.
        if (ended_on_record) *ended_on_record = std::feof(file) != 0;
    }
    std::fclose(file);
    return records;
}

using Records = std::vector<std::string>;

TEST(RecordLines, EveryLineEndAndTheRestOfALongLineSkipped) {
    struct Case {
        const char* what;
        std::string content;
        Records records;
    } cases[] = {
        {"CR LF", "abcd\r\nefgh\r\n", {"abcd", "efgh"}},
        {"LF", "abcd\nefgh\n", {"abcd", "efgh"}},
        {"CR", "abcd\refgh\r", {"abcd", "efgh"}},
        {"mixed, the last line without an end", "abcd\refgh\r\nijkl\nmnop", {"abcd", "efgh", "ijkl", "mnop"}},
        {"longer lines cut at the record", "abcdXYZ\r\nefghXYZ", {"abcd", "efgh"}},
        {"a short line continues on the next", "ab\r\ncd\r\nef\n", {"abcd"}},
        {"a record cut short at the end", "abcd\r\nef", {"abcd"}},
        {"blank lines between records", "\r\n\r\nabcd\n\n\nefgh", {"abcd", "efgh"}},
        {"nothing", "", {}},
    };
    // With records of four characters, "ab\r\ncd" gives "abcd", since a line end inside a record
    // is skipped, while "abcdXYZ" loses its "XYZ".
    for (const Case& c : cases) EXPECT_EQ(records_of(c.content, 4, nullptr), c.records) << c.what;
}

TEST(RecordLines, TheEndOfTheFileIsSeenOnlyAfterALastLineWithoutItsEnd) {
    bool ended = false;
    // After "efgh" the reader looks for the line end and meets the end of the file. With the final
    // LF it stops at that character and has not yet read past it.
    EXPECT_EQ(records_of("abcd\nefgh", 4, &ended), (Records{"abcd", "efgh"}));
    EXPECT_TRUE(ended);
    EXPECT_EQ(records_of("abcd\nefgh\n", 4, &ended), (Records{"abcd", "efgh"}));
    EXPECT_FALSE(ended);
}

}  // namespace
