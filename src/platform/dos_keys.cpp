// The table of the named DOS keys and the lookup of a name.
#include "platform/dos_keys.h"

#include <cstring>

// Finds a key by comparing the name with the table entry by entry, in exact case, and tries the
// control form of C- and one letter only when no entry matches.
const DosKeyName dos_key_names[] = {
    {"ENTER", key_enter},
    {"ESC", key_escape},
    {"TAB", key_tab},
    {"S-TAB", key_shift_tab},
    {"BS", key_backspace},
    {"SPACE", ' '},
    {"F1", key_f1},
    {"F2", key_f2},
    {"F3", key_f3},
    {"F4", key_f4},
    {"F5", key_f5},
    {"F6", key_f6},
    {"F7", key_f7},
    {"F8", key_f8},
    {"F9", key_f9},
    {"F10", key_f10},
    {"S-F5", key_shift_f5},
    {"S-F6", key_shift_f6},
    {"S-F8", key_shift_f8},
    {"UP", key_up},
    {"DOWN", key_down},
    {"LEFT", key_left},
    {"RIGHT", key_right},
    {"HOME", key_home},
    {"END", key_end},
    {"PGUP", key_page_up},
    {"PGDN", key_page_down},
    {"INS", key_insert},
    {"DEL", key_delete},
    {"C-HOME", key_ctrl_home},
    {"C-END", key_ctrl_end},
    {"C-PGUP", key_ctrl_page_up},
    {"C-PGDN", key_ctrl_page_down},
};
const size_t dos_key_name_count = sizeof dos_key_names / sizeof dos_key_names[0];

int dos_key_from_name(const char* name) {
    for (const DosKeyName& entry : dos_key_names)
        if (std::strcmp(entry.name, name) == 0) return entry.key;
    // The tests stop at the first mismatch, so a short name is not read past its terminator.
    bool control = name[0] == 'C' && name[1] == '-' && name[2] != '\0' && name[3] == '\0';
    char letter = control ? name[2] : '\0';
    // The low five bits are the control code in either case: C (0x43) and c (0x63) both give 3.
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) return letter & 0x1F;
    return -1;
}
