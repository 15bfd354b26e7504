// What both readers of a raw terminal share: the test of the locale's characters, and the wait for the
// next key with its bytes read and decoded as they arrive.
#pragma once

#include "platform/key_decoder.h"

// Whether the character locale that the environment names (LC_ALL, LC_CTYPE, LANG) uses UTF-8. The
// program's own locale is left as it was.
bool environment_locale_is_utf8();

constexpr int raw_input_ended = -1;  // the input is gone: its end, a hang-up or an error
constexpr int raw_input_woken = -2;  // the wake-up descriptor became readable

// The next key from `input_fd` through `decoder`, waiting for bytes as long as it takes and for the
// escape time when a sequence is incomplete. Returns raw_input_woken as soon as `wake_fd` (-1 for none)
// is readable, and raw_input_ended when the input cannot be read any more; bytes already read stay in
// the decoder.
int raw_input_next_key(KeyDecoder& decoder, int input_fd, int wake_fd);
