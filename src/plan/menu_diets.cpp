// Reading, looking up and keeping in step the pairing of menus with their diets.
#include "plan/menu_diets.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos_files.h"

namespace {

// Keeps a list of menu and diet names in step with a small text file. Text is parsed strictly: one
// bad line refuses the file, drops its pairs and blocks later changes. Each change checks that the
// file is usable, brings its names to upper case, edits a copy of the pairs and hands it to
// write_pairs, which replaces the list in memory only after the commit. MenuPairings puts off the
// reading until first use and remembers which messages were given.
constexpr size_t name_most = 8;

// Takes a document's name from `text` (`length` bytes) into `name` (9 bytes), in upper case; false when
// it is not 1 to 8 letters and digits.
bool take_name(const char* text, size_t length, char* name) {
    if (length == 0 || length > name_most) return false;
    for (size_t at = 0; at < length; ++at) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        // The ASCII test comes first so that no locale can let in accented letters; the unsigned
        // type keeps the value in the range isalnum accepts.
        if (c > 0x7F || !std::isalnum(c)) return false;
        name[at] = static_cast<char>(std::toupper(c));
    }
    name[length] = '\0';
    return true;
}

// A name given by the program: the same rule, from a NUL-ended text.
bool given_name(const char* text, char* name) { return text && take_name(text, std::strlen(text), name); }

// One line without its line end into `pair`; false when it is not "MENU DIET" or "MENU *".
bool parse_line(const char* line, size_t length, MenuDiet& pair) {
    // The first blank splits the line, and take_name admits no blanks, so a second blank or one at
    // the end makes the line fail.
    const char* blank = static_cast<const char*>(std::memchr(line, ' ', length));
    if (!blank || !take_name(line, static_cast<size_t>(blank - line), pair.menu)) return false;
    const char* diet = blank + 1;
    size_t diet_length = length - static_cast<size_t>(diet - line);
    if (diet_length == 1 && diet[0] == menu_diets_no_diet_mark) {
        pair.diet[0] = '\0';
        return true;
    }
    return take_name(diet, diet_length, pair.diet);
}

int find_pair(const MenuDiets& diets, const char* menu) {
    // The comparison is exact, so `menu` must already be in upper case, as take_name leaves it.
    for (size_t at = 0; at < diets.pairs.size(); ++at)
        if (std::strcmp(diets.pairs[at].menu, menu) == 0) return static_cast<int>(at);
    return -1;
}

bool refuse(MenuDiets& diets, const char* reason) {
    // Pairs read before the fault go too, so a refused file never supplies part of its list.
    // `reason` must not be diets.reason itself, since snprintf can't copy between overlapping
    // buffers; callers build it in a buffer of their own.
    diets.pairs.clear();
    diets.usable = false;
    std::snprintf(diets.reason, sizeof diets.reason, "%s", reason);
    return false;
}

// Writes `pairs` whole and, once on disk, makes them the pairs of `diets`.
int16_t write_pairs(MenuDiets& diets, const std::vector<MenuDiet>& pairs) {
    MenuDiets changed = diets;
    changed.pairs = pairs;
    std::vector<char> bytes = menu_diets_bytes(changed);
    DosSafeFile file;
    bool written = dos_safe_create(menu_diets_file_name, &file) == 0;
    if (written) {
        if (!bytes.empty()) dos_safe_write(&file, bytes.data(), bytes.size());
        written = dos_safe_commit(&file) == 0;
    }
    if (!written) {
        std::snprintf(diets.reason, sizeof diets.reason, "Can't write %s: the menus' diets are as they were.",
                      menu_diets_file_name);
        return -1;
    }
    // Taken only after the commit succeeded: on a failed write the list in memory still matches
    // the file as it was.
    diets.pairs = pairs;
    return 0;
}

// Whether a change may be written: false, with the reason, when the file was refused.
bool changeable(MenuDiets& diets) {
    // A MenuDiets starts out unusable, so a change made before any read or parse is turned away
    // here as well.
    if (diets.usable) return true;
    std::snprintf(diets.reason, sizeof diets.reason, "%s was refused: it is left as it is.", menu_diets_file_name);
    return false;
}

int16_t bad_name(MenuDiets& diets, const char* name) {
    // The name is cut at 12 characters so that the whole message fits the 80-byte reason.
    std::snprintf(diets.reason, sizeof diets.reason, "\"%.12s\" is no document's name: %s not changed.",
                  name ? name : "", menu_diets_file_name);
    return -1;
}

}  // namespace

bool menu_diets_parse(const char* bytes, size_t size, MenuDiets& diets) {
    diets.pairs.clear();
    diets.usable = true;
    diets.reason[0] = '\0';
    size_t at = 0;
    // Empty lines are counted too, so the number in a message is the line's place in the file.
    for (int line = 1; at < size; ++line) {
        const char* start = bytes + at;
        const char* end = static_cast<const char*>(std::memchr(start, '\n', size - at));
        size_t length = end ? static_cast<size_t>(end - start) : size - at;
        // The position moves on before the CR is dropped: for "A B" with CR LF, length is 4, `at`
        // advances 5, and then length becomes 3. A last line without LF runs to the end of the
        // bytes.
        at += length + (end ? 1 : 0);
        if (length > 0 && start[length - 1] == '\r') --length;
        if (length == 0) continue;
        char reason[80];
        MenuDiet pair;
        if (!parse_line(start, length, pair)) {
            std::snprintf(reason, sizeof reason, "%s line %d is not a menu and its diet: not read.",
                          menu_diets_file_name, line);
            return refuse(diets, reason);
        }
        // Names are already in upper case here, so "lunch1" and "LUNCH1" count as the same menu.
        if (find_pair(diets, pair.menu) >= 0) {
            std::snprintf(reason, sizeof reason, "%s line %d names menu %s again: not read.", menu_diets_file_name,
                          line, pair.menu);
            return refuse(diets, reason);
        }
        if (diets.pairs.size() >= static_cast<size_t>(menu_diets_most)) {
            std::snprintf(reason, sizeof reason, "%s line %d: more than %d menus: not read.", menu_diets_file_name,
                          line, menu_diets_most);
            return refuse(diets, reason);
        }
        diets.pairs.push_back(pair);
    }
    return true;
}

namespace {

// Whether the document `name` with `extension` is a regular file; a name that is no document's never is.
bool document_present(const char* name, const char* extension) {
    // The name is checked before it goes into the pattern: only letters and digits get through, so
    // it can bring in no wildcard or path.
    char checked[name_most + 1];
    if (!given_name(name, checked)) return false;
    char pattern[16];
    std::snprintf(pattern, sizeof pattern, "%s.%s", checked, extension);
    char found[1][13];
    return dos_find_files(pattern, found, 1) == 1;
}

}  // namespace

bool menu_file_present(const char* menu) { return document_present(menu, "MN"); }

bool diet_file_present(const char* diet) { return document_present(diet, "DT"); }

bool menu_diets_read(MenuDiets& diets, MenuExists menu_exists) {
    char reason[80];
    diets.pairs.clear();
    diets.usable = true;
    diets.reason[0] = '\0';
    FILE* stream = dos_open_data(menu_diets_file_name, "rb");
    if (!stream) {
        // Only a file that does not exist counts as an empty list; any other failure to open
        // refuses it, so that a later save does not write over it.
        if (errno == ENOENT) return true;
        std::snprintf(reason, sizeof reason, "%s is not a file that can be read: menus load without diets.",
                      menu_diets_file_name);
        return refuse(diets, reason);
    }
    struct stat status;
    bool sized = fstat(fileno(stream), &status) == 0;
    // The size is tested before the buffer is made, which bounds the memory used: 4096 lines of 19
    // bytes are 77824 bytes.
    if (!sized || status.st_size > static_cast<off_t>(menu_diets_most_bytes)) {
        std::fclose(stream);
        std::snprintf(reason, sizeof reason, "%s is larger than a pairing file can be: not read.", menu_diets_file_name);
        return refuse(diets, reason);
    }
    // One byte more than the size is asked for, so a file that grew after fstat shows up as a
    // count above st_size and is refused.
    std::vector<char> bytes(static_cast<size_t>(status.st_size) + 1);
    size_t count = std::fread(bytes.data(), 1, bytes.size(), stream);
    bool unreadable = std::ferror(stream) != 0 || count > static_cast<size_t>(status.st_size);
    std::fclose(stream);
    if (unreadable) {
        std::snprintf(reason, sizeof reason, "%s cannot be read: menus load without diets.", menu_diets_file_name);
        return refuse(diets, reason);
    }
    if (!menu_diets_parse(bytes.data(), count, diets)) return false;
    // A file with no pairs passes, as it has no menu to look for. Otherwise one menu found is
    // enough, and menu_exists is not called again after it.
    bool any_here = diets.pairs.empty();
    for (const MenuDiet& pair : diets.pairs) any_here = any_here || menu_exists(pair.menu);
    if (!any_here) {
        std::snprintf(reason, sizeof reason, "%s names no menu of this directory: not used or changed.",
                      menu_diets_file_name);
        return refuse(diets, reason);
    }
    return true;
}

const MenuDiet* menu_diet_of(const MenuDiets& diets, const char* menu) {
    char name[name_most + 1];
    if (!given_name(menu, name)) return nullptr;
    int at = find_pair(diets, name);
    // The pointer leads into the vector, so it must not be kept across a change to the pairs.
    return at < 0 ? nullptr : &diets.pairs[static_cast<size_t>(at)];
}

int16_t menu_diets_record_save(MenuDiets& diets, const char* menu, const char* diet) {
    if (!changeable(diets)) return -1;
    MenuDiet pair;
    if (!given_name(menu, pair.menu)) return bad_name(diets, menu);
    pair.diet[0] = '\0';
    // No diet leaves the field empty, which is written as "MENU *"; that differs from a menu with
    // no line at all.
    if (diet && diet[0] && !given_name(diet, pair.diet)) return bad_name(diets, diet);
    std::vector<MenuDiet> pairs = diets.pairs;
    int at = find_pair(diets, pair.menu);
    // The same diet again writes nothing. A new menu without a diet has no pair yet, so it passes
    // this test and gets its line.
    if (at >= 0 && std::strcmp(pairs[static_cast<size_t>(at)].diet, pair.diet) == 0) return 0;
    if (at >= 0)
        pairs[static_cast<size_t>(at)] = pair;
    else
        pairs.push_back(pair);
    return write_pairs(diets, pairs);
}

int16_t menu_diets_record_delete(MenuDiets& diets, const char* menu) {
    if (!changeable(diets)) return -1;
    char name[name_most + 1];
    if (!given_name(menu, name)) return bad_name(diets, menu);
    int at = find_pair(diets, name);
    if (at < 0) return 0;
    std::vector<MenuDiet> pairs = diets.pairs;
    pairs.erase(pairs.begin() + at);
    return write_pairs(diets, pairs);
}

int16_t menu_diets_record_rename(MenuDiets& diets, const char* from, const char* to) {
    if (!changeable(diets)) return -1;
    char old_name[name_most + 1];
    char new_name[name_most + 1];
    if (!given_name(from, old_name)) return bad_name(diets, from);
    if (!given_name(to, new_name)) return bad_name(diets, to);
    int old_at = find_pair(diets, old_name);
    int new_at = find_pair(diets, new_name);
    // When only the new name has a pair the work goes on: that line belonged to the menu replaced,
    // and must go.
    if (std::strcmp(old_name, new_name) == 0 || (old_at < 0 && new_at < 0)) return 0;
    std::vector<MenuDiet> pairs;
    for (size_t at = 0; at < diets.pairs.size(); ++at) {
        // With pairs A X, B Y, C Z, renaming A to C drops C Z and turns A X into C X in its place,
        // giving C X, B Y.
        if (static_cast<int>(at) == new_at) continue;
        pairs.push_back(diets.pairs[at]);
        if (static_cast<int>(at) == old_at) std::memcpy(pairs.back().menu, new_name, sizeof new_name);
    }
    return write_pairs(diets, pairs);
}

std::vector<char> menu_diets_bytes(const MenuDiets& diets) {
    std::vector<char> bytes;
    for (const MenuDiet& pair : diets.pairs) {
        char line[32];
        // The longest line is 8 + 1 + 8 + 2 = 19 characters, well within the buffer. The length
        // leaves out the NUL, so none reaches the file. The "*" must match the mark parse_line
        // accepts.
        int length = std::snprintf(line, sizeof line, "%s %s\r\n", pair.menu,
                                   pair.diet[0] ? pair.diet : "*");
        bytes.insert(bytes.end(), line, line + length);
    }
    return bytes;
}

MenuDiets& menu_pairings(MenuPairings& pairings) {
    if (!pairings.read) {
        // The result is not needed, since `usable` and `reason` carry it. `read` is set even after
        // a refusal, so the file is not tried again.
        menu_diets_read(pairings.diets);
        pairings.read = true;
    }
    return pairings.diets;
}

const char* menu_pairings_refusal(MenuPairings& pairings) {
    // Going through menu_pairings makes sure the file has been read before `usable` is judged.
    MenuDiets& diets = menu_pairings(pairings);
    if (diets.usable || pairings.refusal_said) return nullptr;
    pairings.refusal_said = true;
    return diets.reason;
}

bool menu_pairings_first_missing(MenuPairings& pairings, const char* menu) {
    // Names are compared as given, so callers should keep to one case; another case would count as
    // another menu.
    for (const std::string& said : pairings.missing_said)
        if (said == menu) return false;
    pairings.missing_said.emplace_back(menu);
    return true;
}
