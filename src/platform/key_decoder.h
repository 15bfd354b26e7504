// Terminal bytes into DOS keys: escape sequences by table, UTF-8 into code page 437, a lone ESC after a short wait.
// Pure code: it is fed bytes and the time, and never reads or sleeps itself.
#pragma once

#include <cstddef>
#include <cstdint>

// How long an incomplete escape sequence (a lone ESC included) waits for its next byte before the bytes
// already read are taken as keys of their own.
constexpr uint32_t key_escape_time_ms = 20;

constexpr size_t key_decoder_input_max = 256;

struct KeyDecoder {
    bool utf8;  // bytes from 0x80 up are UTF-8 (else each is a Latin-1 character)
    uint8_t input[key_decoder_input_max];
    size_t input_length;
    uint64_t last_input_ms;  // when bytes last arrived
};

void key_decoder_init(KeyDecoder& decoder, bool utf8);

// Appends bytes read at `now_ms`; returns how many were taken (fewer when the input is full: take keys first).
size_t key_decoder_feed(KeyDecoder& decoder, const uint8_t* bytes, size_t count, uint64_t now_ms);

// The next key (an ordinary byte 1-255, or key_extended plus a scan code), or -1 when the bytes
// waiting do not make a key yet.
int key_decoder_next(KeyDecoder& decoder, uint64_t now_ms);

// Milliseconds until waiting bytes become keys without more input: -1 when nothing waits (or a key is
// ready now: ask key_decoder_next first), 0 when they can be taken now.
int key_decoder_wait_ms(const KeyDecoder& decoder, uint64_t now_ms);

// What the sequence table says about `bytes`, which begin with ESC.
enum class KeyMatch { none, partial, exact };
struct KeySequenceMatch {
    KeyMatch match;
    int key;        // for an exact match
    size_t length;  // bytes of the exact match
};
KeySequenceMatch key_sequence_match(const uint8_t* bytes, size_t count);

// The sequences of the table, for tests that check it against the terminal descriptions.
struct KeySequence {
    char bytes[12];  // held in the entry: the table is constant data with no addresses to fix up
    int key;
};
extern const KeySequence key_sequences[];
extern const size_t key_sequence_count;
