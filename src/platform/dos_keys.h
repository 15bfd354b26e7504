// The DOS keys: the codes of the ordinary keys the programs know, the scan codes of the extended keys,
// and the table of their names.
#pragma once

#include <cstddef>

constexpr int key_backspace = 8;
constexpr int key_tab = 9;
constexpr int key_enter = 13;
constexpr int key_escape = 27;

// Scan codes of the extended keys, which DOS getch gives as 0 and then the scan code.
constexpr int scan_shift_tab = 0x0F;
constexpr int scan_f1 = 0x3B;
constexpr int scan_f2 = 0x3C;
constexpr int scan_f3 = 0x3D;
constexpr int scan_f4 = 0x3E;
constexpr int scan_f5 = 0x3F;
constexpr int scan_f6 = 0x40;
constexpr int scan_f7 = 0x41;
constexpr int scan_f8 = 0x42;
constexpr int scan_f9 = 0x43;
constexpr int scan_f10 = 0x44;
constexpr int scan_home = 0x47;
constexpr int scan_up = 0x48;
constexpr int scan_page_up = 0x49;
constexpr int scan_left = 0x4B;
constexpr int scan_right = 0x4D;
constexpr int scan_end = 0x4F;
constexpr int scan_down = 0x50;
constexpr int scan_page_down = 0x51;
constexpr int scan_insert = 0x52;
constexpr int scan_delete = 0x53;
constexpr int scan_shift_f5 = 0x58;
constexpr int scan_shift_f6 = 0x59;
constexpr int scan_shift_f8 = 0x5B;
constexpr int scan_ctrl_end = 0x75;
constexpr int scan_ctrl_page_down = 0x76;
constexpr int scan_ctrl_home = 0x77;
constexpr int scan_ctrl_page_up = 0x84;

// A whole key as front ends deliver it and read_key returns it: an ordinary key's byte (1 to 255), or
// key_extended plus the scan code of an extended key.
constexpr int key_extended = 0x100;
constexpr int extended_key(int scan) { return key_extended | scan; }

// The extended keys by name, as whole keys: what read_key returns and every screen compares with.
constexpr int key_shift_tab = extended_key(scan_shift_tab);
constexpr int key_f1 = extended_key(scan_f1);
constexpr int key_f2 = extended_key(scan_f2);
constexpr int key_f3 = extended_key(scan_f3);
constexpr int key_f4 = extended_key(scan_f4);
constexpr int key_f5 = extended_key(scan_f5);
constexpr int key_f6 = extended_key(scan_f6);
constexpr int key_f7 = extended_key(scan_f7);
constexpr int key_f8 = extended_key(scan_f8);
constexpr int key_f9 = extended_key(scan_f9);
constexpr int key_f10 = extended_key(scan_f10);
constexpr int key_home = extended_key(scan_home);
constexpr int key_up = extended_key(scan_up);
constexpr int key_page_up = extended_key(scan_page_up);
constexpr int key_left = extended_key(scan_left);
constexpr int key_right = extended_key(scan_right);
constexpr int key_end = extended_key(scan_end);
constexpr int key_down = extended_key(scan_down);
constexpr int key_page_down = extended_key(scan_page_down);
constexpr int key_insert = extended_key(scan_insert);
constexpr int key_delete = extended_key(scan_delete);
constexpr int key_shift_f5 = extended_key(scan_shift_f5);
constexpr int key_shift_f6 = extended_key(scan_shift_f6);
constexpr int key_shift_f8 = extended_key(scan_shift_f8);
constexpr int key_ctrl_end = extended_key(scan_ctrl_end);
constexpr int key_ctrl_page_down = extended_key(scan_ctrl_page_down);
constexpr int key_ctrl_home = extended_key(scan_ctrl_home);
constexpr int key_ctrl_page_up = extended_key(scan_ctrl_page_up);

// Every named key: "ENTER", "ESC", "TAB", "S-TAB", "BS", "SPACE", "F1".."F10", "S-F5", "S-F6", "S-F8", "UP",
// "DOWN", "LEFT", "RIGHT", "HOME", "END", "PGUP", "PGDN", "INS", "DEL", "C-HOME", "C-END", "C-PGUP", "C-PGDN".
// The name is held in the entry, so that the table is constant data with no addresses to fix up.
struct DosKeyName {
    char name[12];
    int key;
};
extern const DosKeyName dos_key_names[];
extern const size_t dos_key_name_count;

// The key of a name of the table, or of "C-" and a letter (its control code); -1 for any other text.
int dos_key_from_name(const char* name);
