// The table of the named DOS keys and the lookup of a name.
#include "platform/dos_keys.h"

#include <cstring>

const DosKeyName dos_key_names[] = {
    {"ENTER", key_enter},
    {"ESC", key_escape},
    {"TAB", key_tab},
    {"S-TAB", extended_key(scan_shift_tab)},
    {"BS", key_backspace},
    {"SPACE", ' '},
    {"F1", extended_key(scan_f1)},
    {"F2", extended_key(scan_f2)},
    {"F3", extended_key(scan_f3)},
    {"F4", extended_key(scan_f4)},
    {"F5", extended_key(scan_f5)},
    {"F6", extended_key(scan_f6)},
    {"F7", extended_key(scan_f7)},
    {"F8", extended_key(scan_f8)},
    {"F9", extended_key(scan_f9)},
    {"F10", extended_key(scan_f10)},
    {"S-F5", extended_key(scan_shift_f5)},
    {"S-F8", extended_key(scan_shift_f8)},
    {"UP", extended_key(scan_up)},
    {"DOWN", extended_key(scan_down)},
    {"LEFT", extended_key(scan_left)},
    {"RIGHT", extended_key(scan_right)},
    {"HOME", extended_key(scan_home)},
    {"END", extended_key(scan_end)},
    {"PGUP", extended_key(scan_page_up)},
    {"PGDN", extended_key(scan_page_down)},
    {"INS", extended_key(scan_insert)},
    {"DEL", extended_key(scan_delete)},
    {"C-HOME", extended_key(scan_ctrl_home)},
    {"C-END", extended_key(scan_ctrl_end)},
    {"C-PGUP", extended_key(scan_ctrl_page_up)},
    {"C-PGDN", extended_key(scan_ctrl_page_down)},
};
const size_t dos_key_name_count = sizeof dos_key_names / sizeof dos_key_names[0];

int dos_key_from_name(const char* name) {
    for (const DosKeyName& entry : dos_key_names)
        if (std::strcmp(entry.name, name) == 0) return entry.key;
    bool control = name[0] == 'C' && name[1] == '-' && name[2] != '\0' && name[3] == '\0';
    char letter = control ? name[2] : '\0';
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) return letter & 0x1F;
    return -1;
}
