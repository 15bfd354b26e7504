// Hundredths to text with one decimal and back, including the 16-bit wrap of the short forms.
#include <gtest/gtest.h>

#include <string>

#include "fooditems/number_text.h"

namespace {

struct FormatCase {
    uint32_t value;
    const char* text;
};

TEST(NumberText, FormatNumberRoundsToTenthsWithFiveRoundingDown) {
    const FormatCase cases[] = {
        {0, " "},        {1, "0.0"},        {5, "0.0"},       {6, "0.1"},     {15, "0.1"},
        {16, "0.2"},     {95, "0.9"},       {96, "1.0"},      {99, "1.0"},    {100, "1.0"},
        {150, "1.5"},    {999, "10.0"},     {1234, "12.3"},   {1235, "12.3"}, {1236, "12.4"},
        {8000, "80.0"},  {199996, "2000.0"}, {4294967295u, "42949672.9"}, {4294967199u, "42949672.0"},
    };
    for (const FormatCase& c : cases) {
        char text[13] = "garbage";
        format_number(c.value, text);
        EXPECT_STREQ(text, c.text) << "value " << c.value;
    }
}

TEST(NumberText, FormatShortTakesTheValueAsUnsigned) {
    const FormatCase cases[] = {{0, " "}, {5, "0.0"}, {150, "1.5"}, {65535, "655.3"}, {32768, "327.7"}};
    for (const FormatCase& c : cases) {
        char text[13] = "garbage";
        format_short(static_cast<uint16_t>(c.value), text);
        EXPECT_STREQ(text, c.text) << "value " << c.value;
    }
    char text[13];
    format_short(static_cast<uint16_t>(-1), text);
    EXPECT_STREQ(text, "655.3");
}

struct ParseCase {
    const char* text;
    int32_t value;
};

TEST(NumberText, ParseNumberReadsWholePartAndTwoFractionDigits) {
    const ParseCase cases[] = {
        {"1.5", 150},       {"  1.5 ", 150},     {"1.5  ", 150},      {"80", 8000},        {"2.25", 225},
        {"2.257", 225},     {".5", 50},          {"", 0},             {"12 ", 1200},       {"1.05", 105},
        {"1.0", 100},       {"1.", 100},         {"12a", 1200},       {"abc", 0},          {"1.x5", 100},
        {"1.5x", 150},      {"  +3", 300},       {"-2", -200},
        // A point beyond the first 10 characters is not seen: the whole part is those 10 characters.
        {"         1.5", 100}, {"        1.55", 100}, {"        1.", 100},
        // The fraction stops at the tenth character.
        {"       1.57", 150},
        // A minus sign applies to the whole part only, as stored values have always been read.
        {"-1.5", -50},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(parse_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ParseNumberWrapsLongDigitStringsModulo32Bits) {
    // 10 digits do not fit a signed 32-bit number; the value wraps as unsigned arithmetic does.
    EXPECT_EQ(parse_number("4294967296"), 0);
    EXPECT_EQ(parse_number("9999999999"), static_cast<int32_t>(static_cast<uint32_t>(9999999999ull * 100)));
    EXPECT_EQ(parse_number("21474837"), static_cast<int32_t>(2147483700u));
    EXPECT_EQ(parse_number("12345678901"), parse_number("1234567890"));
}

// The one reading of "blanks, sign, digits" behind every whole number of the fields and files.
TEST(NumberText, WholeNumbersReadBlanksASignAndDigits) {
    const struct {
        const char* text;
        int length;
        bool negative;
        uint64_t value;
        int digits, significant;
    } cases[] = {
        {"  -12x", INT_MAX, true, 12, 2, 2}, {"+007", INT_MAX, false, 7, 3, 1}, {"000", INT_MAX, false, 0, 3, 0},
        {"", INT_MAX, false, 0, 0, 0},       {" - 5", INT_MAX, true, 0, 0, 0},  {"1234", 2, false, 12, 2, 2},
        {"\t5", INT_MAX, false, 0, 0, 0},    {"--5", INT_MAX, true, 0, 0, 0},
        // 20 nines wrap modulo 2^64.
        {"99999999999999999999", INT_MAX, false, 7766279631452241919ull, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WholeNumber whole = read_whole_number(c.text, c.length);
        EXPECT_EQ(whole.negative, c.negative);
        EXPECT_EQ(whole.value, c.value);
        EXPECT_EQ(whole.digits, c.digits);
        EXPECT_EQ(whole.significant, c.significant);
    }
}

TEST(NumberText, ParseShortWrapsIn16Bits) {
    const ParseCase cases[] = {
        {"1.5", 150}, {"  80", 8000}, {"327.67", 32767}, {"327.68", -32768}, {"655.35", -1},
        {"700", 4464}, {"655.36", 0}, {"65536", 0}, {"", 0},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(parse_short(c.text), static_cast<int16_t>(c.value)) << '"' << c.text << '"';
}

TEST(NumberText, FormattedValuesReadBackToTheirTenths) {
    const uint32_t values[] = {10, 150, 2250, 8000, 123450, 65530};
    for (uint32_t value : values) {
        char text[13];
        format_number(value, text);
        EXPECT_EQ(parse_number(text), static_cast<int32_t>(value)) << text;
    }
}

}  // namespace
