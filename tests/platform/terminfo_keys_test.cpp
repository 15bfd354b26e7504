// What the terminal descriptions of xterm-256color, tmux-256color, screen and linux say their keys send
// decodes to the right DOS key. The descriptions are read through the terminfo library, loaded at run time
// so that only the terminal front end is built against it.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/dos_keys.h"
#include "platform/key_decoder.h"

namespace {

// Takes the bytes that a terminal description lists for its keys, runs them through the key
// decoder and compares the result with the expected DOS key. load_terminfo finds the library and
// its functions at run time. For each terminal the test first calls setupterm, because tigetstr
// reads from the terminal set up last, then gives each sequence found to decode_one, which uses a
// new decoder every time. A missing library skips the test, but a missing description fails it.
constexpr int extended(int scan) { return key_extended | scan; }

// The members stay null when the library or a function is not found, so they are tested before
// use. The terminal handle is a void pointer, which spares including the library's header.
struct Terminfo {
    void* library = nullptr;
    int (*setupterm)(const char*, int, int*) = nullptr;
    char* (*tigetstr)(const char*) = nullptr;
    void* (*set_curterm)(void*) = nullptr;
    int (*del_curterm)(void*) = nullptr;
};

Terminfo load_terminfo() {
    Terminfo terminfo;
    for (const char* name : {"libtinfo.so.6", "libncursesw.so.6", "libtinfo.so", "libncursesw.so"}) {
        terminfo.library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (terminfo.library) break;
    }
    if (!terminfo.library) return terminfo;
    terminfo.setupterm = reinterpret_cast<int (*)(const char*, int, int*)>(dlsym(terminfo.library, "setupterm"));
    terminfo.tigetstr = reinterpret_cast<char* (*)(const char*)>(dlsym(terminfo.library, "tigetstr"));
    terminfo.set_curterm = reinterpret_cast<void* (*)(void*)>(dlsym(terminfo.library, "set_curterm"));
    terminfo.del_curterm = reinterpret_cast<int (*)(void*)>(dlsym(terminfo.library, "del_curterm"));
    return terminfo;
}

struct Capability {
    const char* name;
    int key;
};

// The keys are scan codes marked as extended, except Backspace, which is character 8. kf17 is
// Shift F5, scan code 0x58, since function keys with Shift are numbered on after the plain ones.
const Capability key_capabilities[] = {
    {"kf1", extended(0x3B)},    {"kf2", extended(0x3C)},   {"kf3", extended(0x3D)},  {"kf4", extended(0x3E)},
    {"kf5", extended(0x3F)},    {"kf6", extended(0x40)},   {"kf7", extended(0x41)},  {"kf8", extended(0x42)},
    {"kf9", extended(0x43)},    {"kf10", extended(0x44)},  {"kf17", extended(0x58)}, {"kcbt", extended(0x0F)},
    {"kcuu1", extended(0x48)},  {"kcud1", extended(0x50)}, {"kcub1", extended(0x4B)}, {"kcuf1", extended(0x4D)},
    {"khome", extended(0x47)},  {"kend", extended(0x4F)},  {"kpp", extended(0x49)},  {"knp", extended(0x51)},
    {"kich1", extended(0x52)},  {"kdch1", extended(0x53)}, {"kHOM5", extended(0x77)}, {"kEND5", extended(0x75)},
    {"kPRV5", extended(0x84)},  {"kNXT5", extended(0x76)}, {"kbs", 8},
};

// SHIFT F6 by the xterm convention (kf18 is SHIFT F6) where the description follows it; the Linux console
// and rxvt send their F16 for it (kf16 of linux), while linux's kf18 is what they send for SHIFT F8.
struct ShiftedKey {
    const char* term;
    const char* capability;
};
const ShiftedKey shift_f6_capabilities[] = {
    {"xterm-256color", "kf18"}, {"tmux-256color", "kf18"}, {"linux", "kf16"},
};

int decode_one(const char* bytes) {
    KeyDecoder decoder;
    key_decoder_init(decoder, true);
    size_t length = std::string(bytes).size();
    key_decoder_feed(decoder, reinterpret_cast<const uint8_t*>(bytes), length, 0);
    int key = key_decoder_next(decoder, 0);  // no waiting: a complete sequence is a key at once
    // Asking again as if the escape time had passed brings out anything still held back. The -2
    // matches no key in the table, so leftover bytes fail the comparison.
    if (key_decoder_next(decoder, key_escape_time_ms) != -1) return -2;  // more than one key
    return key;
}

TEST(TerminfoKeys, WhatEachTerminalSendsDecodesToItsKey) {
    Terminfo terminfo = load_terminfo();
    if (!terminfo.library || !terminfo.setupterm || !terminfo.tigetstr) GTEST_SKIP() << "no terminfo library";
    int null_fd = open("/dev/null", O_WRONLY);
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
        int error = 0;
        ASSERT_EQ(terminfo.setupterm(term, null_fd, &error), 0) << term << " has no terminal description";
        int checked = 0;
        for (const Capability& capability : key_capabilities) {
            char* sequence = terminfo.tigetstr(capability.name);
            if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
            ++checked;
            EXPECT_EQ(decode_one(sequence), capability.key)
                << term << " " << capability.name << " " << testing::PrintToString(std::string(sequence));
        }
        for (const ShiftedKey& shifted : shift_f6_capabilities) {
            if (std::string(shifted.term) != term) continue;
            char* sequence = terminfo.tigetstr(shifted.capability);
            ASSERT_TRUE(sequence != nullptr && sequence != reinterpret_cast<char*>(-1)) << term;
            EXPECT_EQ(decode_one(sequence), extended(0x59)) << term << " SHIFT F6";
        }
        EXPECT_GE(checked, 20) << term << ": too few key capabilities found to trust the check";
        if (terminfo.set_curterm && terminfo.del_curterm) terminfo.del_curterm(terminfo.set_curterm(nullptr));
    }
    close(null_fd);
}

}  // namespace
