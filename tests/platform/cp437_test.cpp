// Code page 437 glyphs and the UTF-8 conversion of texts.
#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

// Each pair is checked both ways, so the table and the reverse look-up must agree.
TEST(Cp437, ControlBytesHaveTheirPicturesAndBoxCharactersTheirLines) {
    struct Case {
        int byte;
        uint16_t code_point;
    } cases[] = {{0x18, 0x2191}, {0x19, 0x2193}, {0x01, 0x263A}, {0xB3, 0x2502}, {0xC4, 0x2500},
                 {0xC9, 0x2554}, {0xBC, 0x255D}, {0x41, 'A'},    {0x7F, 0x2302}, {0xFF, 0x00A0}};
    for (const Case& c : cases) {
        EXPECT_EQ(cp437_to_unicode[c.byte], c.code_point) << c.byte;
        EXPECT_EQ(cp437_from_unicode(c.code_point), c.byte) << c.byte;
    }
}

TEST(Cp437, Utf8TextsBecomeSingleBytes) {
    char out[32];
    // Ten characters give ten bytes; the count leaves out the NUL.
    EXPECT_EQ(cp437_from_utf8("╔═╗│Age ↑↓", out, sizeof out), 10u);
    // The literal is split because the A of "Age" would be read as another hex digit of \xB3.
    EXPECT_STREQ(out, "\xC9\xCD\xBB\xB3" "Age \x18\x19");
    // The euro sign is not in code page 437 and becomes a question mark.
    EXPECT_EQ(cp437_from_utf8("€x", out, sizeof out), 2u);
    EXPECT_STREQ(out, "?x");
    // A buffer of 4 takes three characters and the NUL.
    EXPECT_EQ(cp437_from_utf8("abcdef", out, 4), 3u);
    EXPECT_STREQ(out, "abc");
}

// Starts at 1, as byte 0 would end the text.
TEST(Cp437, EveryByteSurvivesTheRoundTripThroughUtf8) {
    for (int byte = 1; byte < 256; ++byte) {
        char utf8[5] = {};
        utf8_encode(cp437_to_unicode[byte], utf8);
        char back[4];
        ASSERT_EQ(cp437_from_utf8(utf8, back, sizeof back), 1u) << byte;
        EXPECT_EQ(static_cast<unsigned char>(back[0]), byte == 0x20 ? 0x20 : byte);
    }
}

}  // namespace
