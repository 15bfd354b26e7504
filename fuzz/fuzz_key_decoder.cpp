// The key decoder over any bytes arriving at any times: every key it gives is a DOS key, and every byte
// fed in comes out as keys once the escape time has passed.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/dos_keys.h"
#include "platform/key_decoder.h"

namespace {

void take_keys(KeyDecoder& decoder, uint64_t now_ms) {
    for (int key; (key = key_decoder_next(decoder, now_ms)) != -1;) {
        fuzz_check(key >= 1 && (key < 0x100 || (key >= key_extended && key < key_extended + 0x100)),
                   "a key that is no DOS key");
    }
    fuzz_check(decoder.input_length <= key_decoder_input_max, "input beyond its buffer");
}

}  // namespace

// The input: a first byte choosing UTF-8, then chunks of a length byte, a delay byte (milliseconds
// before the chunk arrives) and the chunk's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    KeyDecoder decoder;
    key_decoder_init(decoder, (data[0] & 1) != 0);
    uint64_t now_ms = 1000;
    size_t at = 1;
    while (at + 2 <= size) {
        size_t length = data[at];
        now_ms += data[at + 1];
        at += 2;
        if (length > size - at) length = size - at;
        size_t fed = 0;
        while (fed < length) {
            size_t taken = key_decoder_feed(decoder, data + at + fed, length - fed, now_ms);
            fed += taken;
            take_keys(decoder, now_ms);
            if (taken == 0 && decoder.input_length >= key_decoder_input_max) {
                // A full input must give keys at once, or after the escape time at the latest.
                now_ms += key_escape_time_ms;
                take_keys(decoder, now_ms);
                fuzz_check(decoder.input_length < key_decoder_input_max, "a full input that gives no key");
            }
        }
        at += length;
        int wait = key_decoder_wait_ms(decoder, now_ms);
        fuzz_check(wait >= -1 && wait <= static_cast<int>(key_escape_time_ms), "a wait beyond the escape time");
    }
    now_ms += key_escape_time_ms + 1;
    take_keys(decoder, now_ms);
    fuzz_check(decoder.input_length == 0, "bytes left waiting after the escape time");
    return 0;
}
