// Terminal bytes into DOS keys: the sequences of xterm, tmux, screen and the Linux console, split reads,
// the wait for a lone ESC, unknown sequences and UTF-8 characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_keys.h"
#include "platform/key_decoder.h"

namespace {

// The flag keeps a scan code apart from the character with the same number: 0x3B alone is a
// semicolon, with the flag it is F1.
constexpr int extended(int scan) { return key_extended | scan; }

// Every key the decoder gives for `bytes` fed in one read, once the escape time has passed.
std::vector<int> decode(const std::string& bytes, bool utf8 = true) {
    KeyDecoder decoder;
    key_decoder_init(decoder, utf8);
    // The bytes arrive at time 1000 and the keys are asked for one full escape time later, so a
    // lone ESC or an unfinished sequence is settled at once and no test using this helper has to
    // wait.
    key_decoder_feed(decoder, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 1000);
    std::vector<int> keys;
    // A negative result means that no key is ready, which ends the loop.
    for (int key; (key = key_decoder_next(decoder, 1000 + key_escape_time_ms)) >= 0;) keys.push_back(key);
    EXPECT_EQ(decoder.input_length, 0u) << "bytes left over";
    return keys;
}

// The preprocessor would split a bare braced list at its commas inside EXPECT_EQ; the parentheses
// of this call keep it one argument.
std::vector<int> keys(std::initializer_list<int> list) { return std::vector<int>(list); }

// Terminals send different bytes for one key, and all must agree: F1 comes as ESC O P, ESC [ [ A
// or ESC [ 11 ~, each giving 0x3B. ESC O M is the exception in the table, giving the plain 13 of
// Enter.
TEST(KeyDecoder, EscapeSequencesOfTheFourTerminalsGiveTheirDosKeys) {
    struct Case {
        const char* bytes;
        int key;
    } cases[] = {
        {"\033OP", extended(0x3B)},       {"\033OQ", extended(0x3C)},     {"\033OR", extended(0x3D)},
        {"\033OS", extended(0x3E)},       {"\033[15~", extended(0x3F)},   {"\033[17~", extended(0x40)},
        {"\033[18~", extended(0x41)},     {"\033[19~", extended(0x42)},   {"\033[20~", extended(0x43)},
        {"\033[21~", extended(0x44)},     {"\033[[A", extended(0x3B)},    {"\033[[E", extended(0x3F)},
        {"\033[11~", extended(0x3B)},     {"\033[14~", extended(0x3E)},   {"\033[15;2~", extended(0x58)},
        {"\033[31~", extended(0x58)},     {"\033[19;2~", extended(0x5B)}, {"\033[34~", extended(0x5B)},
        {"\033[32~", extended(0x5B)},     {"\033[17;2~", extended(0x59)}, {"\033[29~", extended(0x59)},
        {"\033[17$", extended(0x59)},     {"\033[Z", extended(0x0F)},     {"\033\t", extended(0x0F)},
        {"\033[A", extended(0x48)},       {"\033[B", extended(0x50)},     {"\033[D", extended(0x4B)},
        {"\033[C", extended(0x4D)},       {"\033OA", extended(0x48)},     {"\033OD", extended(0x4B)},
        {"\033[H", extended(0x47)},       {"\033OH", extended(0x47)},     {"\033[1~", extended(0x47)},
        {"\033[F", extended(0x4F)},       {"\033OF", extended(0x4F)},     {"\033[4~", extended(0x4F)},
        {"\033[5~", extended(0x49)},      {"\033[6~", extended(0x51)},    {"\033[2~", extended(0x52)},
        {"\033[3~", extended(0x53)},      {"\033[1;5H", extended(0x77)},  {"\033[1;5F", extended(0x75)},
        {"\033[5;5~", extended(0x84)},    {"\033[6;5~", extended(0x76)},  {"\033OM", 13},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), keys({c.key})) << testing::PrintToString(c.bytes);
}

// CR and LF both give 13, and DEL and backspace both give 8, so the program sees one Enter and one
// Backspace whichever byte the terminal sends. Ctrl-C arrives as the key 3.
TEST(KeyDecoder, ControlBytesAreTheDosKeys) {
    struct Case {
        const char* bytes;
        std::vector<int> keys;
    } cases[] = {
        {"\r", {13}},  {"\n", {13}},     {"\t", {9}},       {"\x7F", {8}},   {"\b", {8}},
        {"\x03", {3}}, {"\x1A", {26}},   {"aZ9 /", {'a', 'Z', '9', ' ', '/'}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
    // The length is given because a string built from the bare literal would end at the NUL and
    // never test the b after it.
    EXPECT_EQ(decode(std::string("a\0b", 3)), keys({'a', 'b'})) << "NUL would start an extended key";
}

TEST(KeyDecoder, KeysInOneReadComeOutOneByOne) {
    // Nothing separates the five keys, so the decoder has to find each end from the bytes
    // themselves: the x directly after ESC O P is already the next key.
    EXPECT_EQ(decode("\033[A\033OPx\033[6;5~\r"), keys({extended(0x48), extended(0x3B), 'x', extended(0x76), 13}));
    // A second ESC cannot continue the first, so the first is a key of its own and the second
    // begins the Down sequence.
    EXPECT_EQ(decode("\033\033[B"), keys({27, extended(0x50)})) << "ESC then Down";
    EXPECT_EQ(decode("\033n"), keys({27, 'n'})) << "ESC then a letter is two keys";
}

// Dropping only the start of an unknown sequence would type its remainder into the program, such
// as 15;5~ for Ctrl-F5. The cases with a letter behind the sequence check the other side:
// swallowing must stop at the final byte, so ESC O 5 H z still gives z.
TEST(KeyDecoder, UnknownCompleteSequencesAreSwallowedWhole) {
    struct Case {
        const char* bytes;
        std::vector<int> keys;
    } cases[] = {
        {"\033[1;3A", {}},                       // Alt-Up
        {"\033[15;5~", {}},                      // Ctrl-F5
        {"\033[<0;12;5M", {}},                   // a mouse report
        {"\033[I\033[O", {}},                    // focus in and out
        {"\033OX", {}},                          // an unknown SS3 key
        {"\033O5Hz", {'z'}},                     // an old modifier form of SS3, then a letter
        {"\033[[Z", {}},                         // an unknown Linux console key
        {"\033[200~ab\033[201~", {'a', 'b'}},    // pasted text keeps only its characters
        {"\033[24~q", {'q'}},                    // F12, then a letter
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, LoneEscapeWaitsTheEscapeTimeAndNoLonger) {
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    const uint8_t escape = 0x1B;
    key_decoder_feed(decoder, &escape, 1, 5000);
    // At the moment it arrives, ESC may still be the start of a sequence, so no key is given yet.
    EXPECT_EQ(key_decoder_next(decoder, 5000), -1);
    EXPECT_EQ(key_decoder_wait_ms(decoder, 5000), static_cast<int>(key_escape_time_ms));
    EXPECT_EQ(key_decoder_next(decoder, 5000 + key_escape_time_ms - 1), -1);
    // The wait is what remains of the escape time, not the whole of it: one millisecond before the
    // end it is 1.
    EXPECT_EQ(key_decoder_wait_ms(decoder, 5000 + key_escape_time_ms - 1), 1);
    // Zero says that the time is up and a key can be taken now, while the -1 below says that
    // nothing is pending.
    EXPECT_EQ(key_decoder_wait_ms(decoder, 5000 + key_escape_time_ms), 0);
    EXPECT_EQ(key_decoder_next(decoder, 5000 + key_escape_time_ms), 27);
    EXPECT_EQ(key_decoder_next(decoder, 5000 + key_escape_time_ms), -1);
    EXPECT_EQ(key_decoder_wait_ms(decoder, 6000), -1) << "nothing waits any more";
    EXPECT_LE(key_escape_time_ms, 25u) << "ESC is answered at once, as far as the user can tell";
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheEscapeTimeIsOneKey) {
    const char* sequences[] = {"\033[15;2~", "\033[[A", "\033OP", "\033[6;5~", "\033[Z"};
    for (const char* sequence : sequences) {
        // Each cut leaves at least one byte on both sides. ESC [ 15;2~ has seven bytes and so is
        // tried at six places, including directly after the ESC, where the first read looks like a
        // lone Escape.
        for (size_t split = 1; split < std::strlen(sequence); ++split) {
            KeyDecoder decoder;
            key_decoder_init(decoder, true);
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(sequence);
            key_decoder_feed(decoder, bytes, split, 100);
            EXPECT_EQ(key_decoder_next(decoder, 110), -1) << sequence << " split at " << split;
            key_decoder_feed(decoder, bytes + split, std::strlen(sequence) - split, 115);
            // At 130 the first byte is 30 ms old, older than the escape time may be. The sequence
            // has been complete since 115, so it must still come out as one key: the limit applies
            // only to unfinished input.
            int key = key_decoder_next(decoder, 130);
            EXPECT_EQ(key, decode(sequence).at(0)) << sequence << " split at " << split;
            // Long after the escape time nothing more may appear, neither a late ESC nor a
            // leftover tail of the sequence.
            EXPECT_EQ(key_decoder_next(decoder, 1000), -1);
        }
    }
}

TEST(KeyDecoder, IncompleteSequenceThatTimesOutIsEscapeAndItsCharacters) {
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    const char* typed = "\033O";  // ESC, then the letter O typed quickly
    key_decoder_feed(decoder, reinterpret_cast<const uint8_t*>(typed), 2, 0);
    EXPECT_EQ(key_decoder_next(decoder, 1), -1);
    EXPECT_EQ(key_decoder_next(decoder, key_escape_time_ms), 27);
    // The O comes at the same time as the ESC before it, without a second wait: once the sequence
    // is given up, its remaining bytes are ordinary characters.
    EXPECT_EQ(key_decoder_next(decoder, key_escape_time_ms), 'O');
}

TEST(KeyDecoder, Utf8CharactersBecomeCodePage437Bytes) {
    EXPECT_EQ(decode("\xC3\xA9\xC3\x87\xC2\xBD"), keys({0x82, 0x80, 0xAB})) << "é Ç ½";
    // The literal is in two pieces because a hex escape takes every hex digit that follows, so the
    // a would become part of \xAC. The b after \xA9 below is kept apart for the same reason.
    EXPECT_EQ(decode("\xE2\x82\xAC" "a"), keys({'a'})) << "€ has no byte in code page 437";
    EXPECT_EQ(decode("\xA9" "b"), keys({'b'})) << "a stray continuation byte is dropped";
    // Without UTF-8 one byte is a whole character; in UTF-8, 0xE9 would be the first of three
    // bytes and wait for the others.
    EXPECT_EQ(decode("\xE9", false), keys({0x82})) << "Latin-1 é outside a UTF-8 locale";

    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    const uint8_t first = 0xC3, second = 0xA9;
    key_decoder_feed(decoder, &first, 1, 0);
    EXPECT_EQ(key_decoder_next(decoder, 1), -1) << "half a character waits for the rest";
    key_decoder_feed(decoder, &second, 1, 2);
    EXPECT_EQ(key_decoder_next(decoder, 3), 0x82);
    // Unlike an unfinished escape sequence, which turns into its characters when the time is up,
    // half a UTF-8 character has no key to give and its byte is discarded.
    key_decoder_feed(decoder, &first, 1, 10);
    EXPECT_EQ(key_decoder_next(decoder, 10 + key_escape_time_ms), -1) << "and is dropped when it never comes";
    EXPECT_EQ(decoder.input_length, 0u);
}

TEST(KeyDecoder, FullInputTakesNoMoreBytesUntilKeysAreTaken) {
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    // Ten bytes more than the input can hold. Feeding returns how many were taken, and the rest
    // stay with the caller to be offered again.
    std::string many(key_decoder_input_max + 10, 'x');
    EXPECT_EQ(key_decoder_feed(decoder, reinterpret_cast<const uint8_t*>(many.data()), many.size(), 0),
              key_decoder_input_max);
    EXPECT_EQ(key_decoder_next(decoder, 0), 'x');
    // One key taken freed one byte, so exactly one of the ten offered fits.
    EXPECT_EQ(key_decoder_feed(decoder, reinterpret_cast<const uint8_t*>(many.data()), 10, 0), 1u);
}

// As long as this holds, a sequence that matches the table is final and needs no wait for further
// bytes. A new entry that begins another would make the two ambiguous.
TEST(KeyDecoder, NoSequenceOfTheTableIsAPrefixOfAnother) {
    for (size_t i = 0; i < key_sequence_count; ++i)
        for (size_t j = 0; j < key_sequence_count; ++j) {
            if (i == j) continue;
            const char* a = key_sequences[i].bytes;
            const char* b = key_sequences[j].bytes;
            // Comparing over the length of a gives 0 exactly when b begins with a, so two equal
            // entries fail here as well. Each pair is met in both orders, since either may be the
            // shorter.
            EXPECT_NE(std::strncmp(a, b, std::strlen(a)), 0) << testing::PrintToString(a) << " begins "
                                                             << testing::PrintToString(b);
        }
}

TEST(KeyDecoder, EveryNamedExtendedKeyIsSentByATerminalAndEveryDecodedKeyHasAName) {
    auto named = [](int key) {
        for (size_t i = 0; i < dos_key_name_count; ++i)
            if (dos_key_names[i].key == key) return true;
        return false;
    };
    auto sent = [](int key) {
        for (size_t i = 0; i < key_sequence_count; ++i)
            if (key_sequences[i].key == key) return true;
        return false;
    };
    // Names below key_extended are let through because those keys are plain codes and need no
    // escape sequence; an extended key without one could never be pressed.
    for (size_t i = 0; i < dos_key_name_count; ++i)
        EXPECT_TRUE(dos_key_names[i].key < key_extended || sent(dos_key_names[i].key)) << dos_key_names[i].name;
    // The other direction: a key added to the sequence table without a name in dos_key_names fails
    // here.
    for (size_t i = 0; i < key_sequence_count; ++i)
        EXPECT_TRUE(named(key_sequences[i].key)) << testing::PrintToString(key_sequences[i].bytes);
}

}  // namespace
