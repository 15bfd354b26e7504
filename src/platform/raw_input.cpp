// The locale test and the poll-and-read loop of the raw terminal readers.
#include "platform/raw_input.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"

// Raw bytes go from the descriptor into the decoder with the time they were read, and the key loop
// asks the decoder first and polls only when it has no key ready.
bool environment_locale_is_utf8() {
    char before[128] = "C";
    // The name is copied because a later setlocale call may overwrite the string returned here.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    if (current != nullptr) std::snprintf(before, sizeof before, "%s", current);
    bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, before);
    return utf8;
}

namespace {

// Reads what `fd` has sent into the decoder; false when it is gone.
bool read_bytes(KeyDecoder& decoder, int fd) {
    uint8_t bytes[128];
    size_t room = key_decoder_input_max - decoder.input_length;
    // With no room, read would be asked for 0 bytes and its 0 would pass for the end of input.
    if (room == 0) return true;
    if (room > sizeof bytes) room = sizeof bytes;
    ssize_t count = read(fd, bytes, room);
    if (count > 0) {
        key_decoder_feed(decoder, bytes, static_cast<size_t>(count), monotonic_ms());
        return true;
    }
    return count < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

int raw_input_next_key(KeyDecoder& decoder, int input_fd, int wake_fd) {
    for (;;) {
        // One read may bring several keys; each call returns one, before any new wait.
        int key = key_decoder_next(decoder, monotonic_ms());
        if (key >= 0) return key;
        struct pollfd waits[2] = {{input_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
        int ready = poll(waits, wake_fd >= 0 ? 2 : 1, key_decoder_wait_ms(decoder, monotonic_ms()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return raw_input_ended;
        }
        // Input is read before the wake-up is reported, so bytes arriving together with it are
        // already in the decoder for the next call.
        if ((waits[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) && !read_bytes(decoder, input_fd))
            return raw_input_ended;
        if (wake_fd >= 0 && (waits[1].revents & POLLIN)) return raw_input_woken;
    }
}
