// Terminal bytes into DOS keys: the table of escape sequences, its matching, and the decoder over it.
#include "platform/key_decoder.h"

#include <cstring>

#include "platform/cp437.h"
#include "platform/dos_keys.h"

namespace {

constexpr uint8_t byte_escape = 0x1B;

}  // namespace

// What xterm, tmux, screen and the Linux console send, in their normal and application modes, with the
// modifier forms of xterm for the shifted and control keys. No sequence is a prefix of another.
const KeySequence key_sequences[] = {
    // Function keys: SS3 (xterm, tmux, screen), the Linux console's ESC [ [, and the CSI number forms.
    {"\033OP", key_f1}, {"\033OQ", key_f2}, {"\033OR", key_f3}, {"\033OS", key_f4},
    {"\033[[A", key_f1}, {"\033[[B", key_f2}, {"\033[[C", key_f3}, {"\033[[D", key_f4}, {"\033[[E", key_f5},
    {"\033[11~", key_f1}, {"\033[12~", key_f2}, {"\033[13~", key_f3}, {"\033[14~", key_f4},
    {"\033[15~", key_f5}, {"\033[17~", key_f6}, {"\033[18~", key_f7}, {"\033[19~", key_f8},
    {"\033[20~", key_f9}, {"\033[21~", key_f10},
    // Shift-F5: xterm's modifier form, the Linux console's own number, and rxvt's.
    {"\033[15;2~", key_shift_f5}, {"\033[31~", key_shift_f5}, {"\033[28~", key_shift_f5}, {"\033[15$", key_shift_f5},
    // Shift-F6: xterm's modifier form, the Linux console's and rxvt's F16, rxvt's $ form.
    {"\033[17;2~", key_shift_f6}, {"\033[29~", key_shift_f6}, {"\033[17$", key_shift_f6},
    // Shift-F8 the same ways: xterm, the Linux console (its F20), rxvt (its F18, and the $ form).
    {"\033[19;2~", key_shift_f8}, {"\033[34~", key_shift_f8}, {"\033[32~", key_shift_f8}, {"\033[19$", key_shift_f8},
    // Shift-Tab: CSI Z everywhere but the Linux console, which sends ESC TAB.
    {"\033[Z", key_shift_tab}, {"\033\t", key_shift_tab},
    // Cursor keys, normal (CSI) and application (SS3) mode.
    {"\033[A", key_up}, {"\033[B", key_down}, {"\033[C", key_right}, {"\033[D", key_left},
    {"\033OA", key_up}, {"\033OB", key_down}, {"\033OC", key_right}, {"\033OD", key_left},
    // Home and End: CSI and SS3 letters, and the VT220 numbers (1 and 4; rxvt 7 and 8).
    {"\033[H", key_home}, {"\033[F", key_end}, {"\033OH", key_home}, {"\033OF", key_end},
    {"\033[1~", key_home}, {"\033[4~", key_end}, {"\033[7~", key_home}, {"\033[8~", key_end},
    // The editing block.
    {"\033[2~", key_insert}, {"\033[3~", key_delete}, {"\033[5~", key_page_up}, {"\033[6~", key_page_down},
    // Control forms: xterm's modifier 5, and rxvt's ^ suffix.
    {"\033[1;5H", key_ctrl_home}, {"\033[1;5F", key_ctrl_end},
    {"\033[5;5~", key_ctrl_page_up}, {"\033[6;5~", key_ctrl_page_down},
    {"\033[7^", key_ctrl_home}, {"\033[8^", key_ctrl_end},
    {"\033[5^", key_ctrl_page_up}, {"\033[6^", key_ctrl_page_down},
    {"\033[1;5~", key_ctrl_home}, {"\033[4;5~", key_ctrl_end},
    // The keypad's ENTER in application mode.
    {"\033OM", key_enter},
};
const size_t key_sequence_count = sizeof key_sequences / sizeof key_sequences[0];

namespace {

bool is_csi_parameter(uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
bool is_csi_intermediate(uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }
bool is_csi_final(uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

// The shape of an escape sequence the table does not know: how many bytes make it complete, 0 while it
// is still incomplete, or -1 when ESC is followed by something that starts no sequence.
int unknown_sequence_length(const uint8_t* bytes, size_t count) {
    if (count < 2) return 0;
    if (bytes[1] != '[' && bytes[1] != 'O') return -1;
    if (count < 3) return 0;
    if (bytes[1] == '[' && bytes[2] == '[') return count < 4 ? 0 : 4;
    // CSI and SS3 alike: parameters (SS3 takes a modifier digit in older terminals), then a final byte.
    for (size_t i = 2; i < count; ++i) {
        uint8_t byte = bytes[i];
        if (is_csi_final(byte)) return static_cast<int>(i + 1);
        // Anything else inside a CSI sequence ends it where it stands; the bytes so far are dropped.
        if (!is_csi_parameter(byte) && !is_csi_intermediate(byte)) return static_cast<int>(i);
    }
    return 0;
}

void consume(KeyDecoder& decoder, size_t count) {
    if (count > decoder.input_length) count = decoder.input_length;
    std::memmove(decoder.input, decoder.input + count, decoder.input_length - count);
    decoder.input_length -= count;
}

bool timed_out(const KeyDecoder& decoder, uint64_t now_ms) {
    return now_ms - decoder.last_input_ms >= key_escape_time_ms;
}

// How many bytes a UTF-8 character starting with `lead` has; 0 for a byte that cannot start one.
size_t utf8_length(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The ordinary key of a byte below 0x80; -1 for a byte that gives no key.
int ordinary_key(uint8_t byte) {
    if (byte == 0x7F) return key_backspace;  // most terminals send DEL for the backspace key
    if (byte == '\n') return key_enter;
    if (byte == 0) return -1;  // 0 would read as the start of an extended key
    return byte;
}

// The code page 437 key of a character, or -1 when the page has none.
int character_key(uint32_t code_point) {
    int byte = cp437_from_unicode(code_point);
    return byte > 0 ? byte : -1;
}

}  // namespace

KeySequenceMatch key_sequence_match(const uint8_t* bytes, size_t count) {
    bool partial = false;
    for (size_t i = 0; i < key_sequence_count; ++i) {
        const KeySequence& sequence = key_sequences[i];
        size_t length = std::strlen(sequence.bytes);
        size_t compared = count < length ? count : length;
        if (std::memcmp(bytes, sequence.bytes, compared) != 0) continue;
        if (count >= length) return KeySequenceMatch{KeyMatch::exact, sequence.key, length};
        partial = true;
    }
    return KeySequenceMatch{partial ? KeyMatch::partial : KeyMatch::none, 0, 0};
}

void key_decoder_init(KeyDecoder& decoder, bool utf8) {
    std::memset(&decoder, 0, sizeof decoder);
    decoder.utf8 = utf8;
}

size_t key_decoder_feed(KeyDecoder& decoder, const uint8_t* bytes, size_t count, uint64_t now_ms) {
    size_t room = key_decoder_input_max - decoder.input_length;
    if (count > room) count = room;
    std::memcpy(decoder.input + decoder.input_length, bytes, count);
    decoder.input_length += count;
    if (count > 0) decoder.last_input_ms = now_ms;
    return count;
}

int key_decoder_next(KeyDecoder& decoder, uint64_t now_ms) {
    while (decoder.input_length > 0) {
        const uint8_t* bytes = decoder.input;
        size_t count = decoder.input_length;
        uint8_t lead = bytes[0];

        if (lead == byte_escape) {
            KeySequenceMatch match = key_sequence_match(bytes, count);
            if (match.match == KeyMatch::exact) {
                consume(decoder, match.length);
                return match.key;
            }
            int unknown = match.match == KeyMatch::partial ? 0 : unknown_sequence_length(bytes, count);
            if (unknown > 0) {
                // A complete sequence of a key the programs do not know is dropped whole.
                consume(decoder, static_cast<size_t>(unknown));
                continue;
            }
            if (unknown == 0 && !timed_out(decoder, now_ms)) return -1;
            // ESC on its own, or an escape that its bytes did not follow in time: the ESC key, and the
            // bytes after it are keys of their own.
            consume(decoder, 1);
            return key_escape;
        }

        if (lead < 0x80) {
            consume(decoder, 1);
            int key = ordinary_key(lead);
            if (key >= 0) return key;
            continue;
        }

        if (!decoder.utf8) {
            consume(decoder, 1);
            int key = character_key(lead);
            if (key >= 0) return key;
            continue;
        }

        size_t length = utf8_length(lead);
        if (length == 0) {
            consume(decoder, 1);
            continue;
        }
        size_t have = 1;
        while (have < length && have < count && (bytes[have] & 0xC0) == 0x80) ++have;
        if (have < length) {
            if (have == count && !timed_out(decoder, now_ms)) return -1;
            consume(decoder, have);  // a broken character is dropped
            continue;
        }
        uint32_t code_point = lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) code_point = (code_point << 6) | (bytes[i] & 0x3Fu);
        consume(decoder, length);
        int key = character_key(code_point);
        if (key >= 0) return key;
    }
    return -1;
}

int key_decoder_wait_ms(const KeyDecoder& decoder, uint64_t now_ms) {
    if (decoder.input_length == 0) return -1;
    uint64_t waited = now_ms - decoder.last_input_ms;
    if (waited >= key_escape_time_ms) return 0;
    return static_cast<int>(key_escape_time_ms - waited);
}
