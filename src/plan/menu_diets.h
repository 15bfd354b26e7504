// The pairing of menus with the diets they were planned for: menudiet.txt of the working directory, one
// line a menu, "MENU DIET" or "MENU *" for a menu planned without a diet, each line ending CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* menu_diets_file_name = "menudiet.txt";
// The diet field of a menu planned without a diet.
constexpr char menu_diets_no_diet_mark = '*';
// No working directory holds more menus than this; a larger file is refused by its size, unread.
constexpr int menu_diets_most = 4096;
constexpr size_t menu_diets_line_bytes = 19;  // "MENUNAME DIETNAME" and CR LF
constexpr size_t menu_diets_most_bytes = menu_diets_most * menu_diets_line_bytes;

struct MenuDiet {
    char menu[9];  // 1 to 8 characters A-Z and 0-9, as every document is named
    char diet[9];  // the same, or empty for a menu planned without a diet
};

struct MenuDiets {
    std::vector<MenuDiet> pairs;  // in the order of the file; a menu at most once
    // False once the file was refused: it is then never written over, and the menus load without
    // their diets as they always could.
    bool usable = false;
    // Why the file was refused or a change not written, as one line of at most 79 characters.
    char reason[80] = {};
};

// The pairs of `size` bytes of a pairing file (LF or CR LF line ends, empty lines passed over, names
// taken without regard to case); false, with the line at fault in `reason`, when any line is not a
// menu's name, one blank and a diet's name or the mark, or names a menu twice. `diets` is usable only
// when the bytes were read whole.
bool menu_diets_parse(const char* bytes, size_t size, MenuDiets& diets);

// Whether a menu (NAME.mn), or a diet (NAME.dt), of the name is a regular file of the working directory:
// a recorded diet that is not is said once, and the menu loads alone.
typedef bool (*MenuExists)(const char* menu);
bool menu_file_present(const char* menu);
bool diet_file_present(const char* diet);

// Reads menudiet.txt of the working directory. No file is no pairs, usable (the first save makes it).
// Refused (usable false, the reason said): a file larger than a pairing file can be, a directory, FIFO
// or device in its place, a file that cannot be read, a damaged line, or a file none of whose menus is
// a menu of this directory (another directory's file). false when refused.
bool menu_diets_read(MenuDiets& diets, MenuExists menu_exists = menu_file_present);

// The pair of `menu`: nullptr when none is recorded; a pair whose diet is empty was planned without one.
const MenuDiet* menu_diet_of(const MenuDiets& diets, const char* menu);

// Each change below is written at once, whole or not at all, and taken into `diets` only once it is on
// disk; 0, or -1 with the reason (the file refused, a name that is no document's name, the write failed).
// A menu saved with the diet `diet` loaded (nullptr or empty: none).
int16_t menu_diets_record_save(MenuDiets& diets, const char* menu, const char* diet);
// A menu deleted: its line goes (a menu with no line is no change, and nothing is written).
int16_t menu_diets_record_delete(MenuDiets& diets, const char* menu);
// A menu renamed, its file gone from `from` to `to`: `to` takes the line of `from` (replacing its own),
// and `from` has none. A menu saved under a new name while the old file stays is a record_save of the
// new name: the old menu keeps its line.
int16_t menu_diets_record_rename(MenuDiets& diets, const char* from, const char* to);

// The bytes of the file for `diets`, as written.
std::vector<char> menu_diets_bytes(const MenuDiets& diets);

// The pairing file as the day's work holds it: read at its first use in a run and kept with every change.
struct MenuPairings {
    MenuDiets diets;
    bool read = false;
    // A refused file's reason is said once a run, and so is each menu's diet that is no longer there.
    bool refusal_said = false;
    std::vector<std::string> missing_said;
};

// The pairs, the file read at the first call of the run.
MenuDiets& menu_pairings(MenuPairings& pairings);
// The reason of a refused file the first time it is asked for, else nullptr.
const char* menu_pairings_refusal(MenuPairings& pairings);
// True the first time it is asked for `menu` in the run: its recorded diet's absence is said then.
bool menu_pairings_first_missing(MenuPairings& pairings, const char* menu);
