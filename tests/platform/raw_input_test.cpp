// The raw terminal readers' shared pieces: the wait for a key over a descriptor, and the locale test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/dos_keys.h"
#include "platform/raw_input.h"

namespace {

// Owns both ends of a pipe; -1 marks an end that is already closed, which the destructor then
// leaves alone.
struct Pipe {
    int read_end = -1, write_end = -1;
    Pipe() {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        read_end = fds[0];
        write_end = fds[1];
    }
    ~Pipe() {
        if (read_end >= 0) close(read_end);
        if (write_end >= 0) close(write_end);
    }
    void send(const std::string& bytes) const {
        ASSERT_EQ(write(write_end, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void close_writing() {
        close(write_end);
        write_end = -1;
    }
};

TEST(RawInput, KeysComeDecodedAndAWakeUpEndsTheWaitWithoutLosingBytes) {
    Pipe input, wake;
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    input.send("\033[Aq");
    // This call reads all four bytes but returns one key. The 'q' stays in the decoder, and the
    // next call gives it with the pipe already empty.
    EXPECT_EQ(raw_input_next_key(decoder, input.read_end, wake.read_end), key_up);
    EXPECT_EQ(raw_input_next_key(decoder, input.read_end, wake.read_end), 'q');

    // Bytes and a wake-up together: the bytes are read, then the wait ends for the wake-up.
    input.send("z");
    // The wake-up wins over the key, yet the 'z' is not lost: it waits in the decoder for a later
    // call.
    wake.send("w");
    EXPECT_EQ(raw_input_next_key(decoder, input.read_end, wake.read_end), raw_input_woken);
    char drained;
    // The wait does not take the wake-up byte itself. Left in the pipe, it would end the next wait
    // too.
    ASSERT_EQ(read(wake.read_end, &drained, 1), 1);
    EXPECT_EQ(raw_input_next_key(decoder, input.read_end, wake.read_end), 'z');
}

TEST(RawInput, TheEndOfTheInputLeavesAnUnfinishedSequenceInTheDecoder) {
    Pipe input;
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    input.send("\033[");
    input.close_writing();
    EXPECT_EQ(raw_input_next_key(decoder, input.read_end, -1), raw_input_ended);
    EXPECT_EQ(decoder.input_length, 2u);
    // The latest possible time, so the escape time has surely passed.
    EXPECT_EQ(key_decoder_next(decoder, UINT64_MAX), key_escape) << "its bytes are still keys";
}

TEST(RawInput, AClosedDescriptorEndsTheWait) {
    Pipe input;
    int closed = input.read_end;
    close(closed);
    // Keeps the destructor from closing the number again, when it might belong to another
    // descriptor.
    input.read_end = -1;
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    EXPECT_EQ(raw_input_next_key(decoder, closed, -1), raw_input_ended);
}

TEST(RawInput, LocaleTestReadsTheEnvironmentAndLeavesTheProgramLocale) {
    struct Case {
        const char* lc_all;
        const char* lang;
        bool utf8;
    } cases[] = {{"C.UTF-8", nullptr, true}, {"C", "C.UTF-8", false}, {nullptr, "C.UTF-8", true},
                 {nullptr, "C", false},      {"", "C.utf8", true}};
    // A null locale only asks for the current one. The copy is needed because later calls may
    // overwrite the returned text.
    std::string before = std::setlocale(LC_CTYPE, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.lc_all ? c.lc_all : "-") << " " << (c.lang ? c.lang : "-"));
        // LC_CTYPE ranks between LC_ALL and LANG, so a value from outside would hide LANG. An
        // empty LC_ALL counts as unset, which is why the last case is decided by LANG.
        unsetenv("LC_CTYPE");
        if (c.lc_all) setenv("LC_ALL", c.lc_all, 1);
        else unsetenv("LC_ALL");
        if (c.lang) setenv("LANG", c.lang, 1);
        else unsetenv("LANG");
        EXPECT_EQ(environment_locale_is_utf8(), c.utf8);
        EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), before);
    }
}

}  // namespace
