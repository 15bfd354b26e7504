// The layouts of the data files, checked from their bytes alone.
#include "soak/data_file_checks.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>

// Judges data files by their raw bytes, without calling the program's own loaders. Each check
// returns a text for the first fault it meets, or an empty one, and tests sizes before it reads at
// an offset. work_dir_faults ties them together: it stamps the regular files of the current
// directory, chooses a check by the lowercased name, reads the file through whole_file and gathers
// the faults. A caller that passes the same stamps again saves rereading files found well formed.
FileBytes whole_file(const std::string& name) {
    FileBytes bytes;
    struct stat status;
    if (stat(name.c_str(), &status) == 0) bytes.reserve(static_cast<size_t>(status.st_size));
    if (FILE* file = std::fopen(name.c_str(), "rb")) {
        unsigned char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
    }
    return bytes;
}

namespace {

constexpr size_t line_bytes = 22;  // a document line: 20 bytes of name, 2 of quantity
// Files hold the number of the last line, not a count, so valid values run from 0 to 49.
constexpr int lines_max = 50;

// Low byte first and signed: FF FF gives -1, which the callers refuse as a negative column or last
// line. The caller must know that both bytes exist.
int16_t word_at(const FileBytes& bytes, size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

// The lines from `at` on: `count` of them, each name ending within its 20 bytes.
std::string lines_fault(const FileBytes& bytes, size_t at, int count) {
    // Reads without a bounds check, so callers first make sure that count * 22 bytes follow `at`.
    // The quantities are not judged.
    for (int line = 0; line < count; ++line, at += line_bytes) {
        const unsigned char* name = bytes.data() + at;
        if (!std::memchr(name, '\0', 20)) return "line " + std::to_string(line) + " has a name without its NUL";
    }
    return "";
}

// Changes A to Z alone, whatever the locale, so that B.DT is checked as a .dt file.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The length is compared first because the subtraction would wrap for a text shorter than the
// ending.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Folding goes to capitals, which matters for the characters between Z and a: '_' (5F) sorts after
// 'z', taken as 'Z' (5A).
unsigned char folded(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

// Compares the four key bytes as unsigned values, so those from 80 hex up come after the letters.
// Gives -1, 0 or 1.
int key_order(const unsigned char* a, const unsigned char* b) {
    for (int i = 0; i < 4; ++i)
        if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]) ? -1 : 1;
    return 0;
}

// The file a kept file keeps (NAME.dt for NAME.dt.save or NAME.dt.save2), else the name itself.
std::string kept_target(const std::string& kind) {
    // Trailing digits are dropped just for the comparison with .save; a name such as "a1" comes
    // back whole. The match is for small letters, so callers pass a lowered name.
    size_t end = kind.size();
    while (end > 0 && kind[end - 1] >= '0' && kind[end - 1] <= '9') --end;
    std::string stem = kind.substr(0, end);
    return ends_with(stem, ".save") ? stem.substr(0, stem.size() - 5) : kind;
}

// A save's temporary: the name of a data file or a kept file, ".tmp" and six letters or digits
// ("ab.dt.tmpx1Y2z3").
bool is_temporary(const std::string& kind) {
    const std::string mark = ".tmp";
    // For "ab.dt.tmpx1y2z3", 15 characters long, the mark must begin at 15 - 6 - 4 = 5. The length
    // test keeps that subtraction from wrapping.
    if (kind.size() < mark.size() + 6 || kind.compare(kind.size() - 6 - mark.size(), mark.size(), mark) != 0)
        return false;
    for (size_t at = kind.size() - 6; at < kind.size(); ++at)
        if (!std::isalnum(static_cast<unsigned char>(kind[at]))) return false;
    // A kept file can have a temporary too: "a.dt.save1.tmp0a0b0c" loses 10 characters, then
    // ".save1", and is judged as "a.dt".
    std::string target = kept_target(kind.substr(0, kind.size() - 6 - mark.size()));
    for (const char* extension : {".dt", ".mn", ".rc"})
        if (ends_with(target, extension)) return true;
    for (const char* data_file : {"items.asc", "itemsptr.dat", "alloctab.eu", "alloctab.pfc", "help.txt"})
        if (target == data_file) return true;
    return false;
}

}  // namespace

// The length is the whole test; the contents may be anything.
std::string diet_file_fault(const FileBytes& bytes) {
    return bytes.size() == 182 ? "" : "a diet of " + std::to_string(bytes.size()) + " bytes, not 182";
}

// Walks blocks of a column number, a last line number and last + 1 lines. Columns may be left out
// but must rise from block to block, which also refuses a repeated one. An empty file is a menu
// with no columns and passes.
std::string menu_file_fault(const FileBytes& bytes) {
    size_t at = 0;
    // Starting at -1 lets column 0 through and refuses a negative column.
    int previous = -1;
    while (at < bytes.size()) {
        if (bytes.size() - at < 4) return "a column block cut short at byte " + std::to_string(at);
        int column = word_at(bytes, at);
        int last = word_at(bytes, at + 2);
        if (column <= previous || column > 6) return "column " + std::to_string(column) + " at byte " + std::to_string(at);
        // A meal of one line is kept with a last line of 0.
        if (last < 0 || last >= lines_max)
            return "column " + std::to_string(column) + " with last line " + std::to_string(last);
        // A last line of 2 means 3 lines, 66 bytes; the next block then starts 70 bytes further
        // on.
        size_t size = static_cast<size_t>(last + 1) * line_bytes;
        // Must come before lines_fault, which would otherwise read past the end of the bytes.
        if (bytes.size() - at - 4 < size) return "column " + std::to_string(column) + " cut short";
        std::string fault = lines_fault(bytes, at + 4, last + 1);
        if (!fault.empty()) return "column " + std::to_string(column) + ": " + fault;
        previous = column;
        at += 4 + size;
    }
    return "";
}

std::string recipe_file_fault(const FileBytes& bytes) {
    // 3 bytes of servings and the 2 of the last line number must be there before either is read.
    if (bytes.size() < 5) return "a recipe of " + std::to_string(bytes.size()) + " bytes";
    if (!std::memchr(bytes.data(), '\0', 3)) return "servings without their NUL";
    int last = word_at(bytes, 3);
    if (last < 0 || last >= lines_max) return "last line " + std::to_string(last);
    size_t size = 5 + static_cast<size_t>(last + 1) * line_bytes;
    // The size has to match exactly, so bytes after the last line are refused as well: a last line
    // of 0 means 5 + 22 = 27 bytes.
    if (bytes.size() != size)
        return std::to_string(bytes.size()) + " bytes for last line " + std::to_string(last) + ", not " +
               std::to_string(size);
    return lines_fault(bytes, 5, last + 1);
}

std::string allocation_file_fault(const FileBytes& bytes, int cells) {
    // 36 cells make 290 bytes and 18 make 146.
    size_t size = static_cast<size_t>(cells) * 8 + 2;
    if (bytes.size() != size) return std::to_string(bytes.size()) + " bytes, not " + std::to_string(size);
    if (bytes[size - 2] != '\r' || bytes[size - 1] != '\n') return "no CR LF at its end";
    for (size_t at = 0; at + 2 < size; ++at)
        if (bytes[at] == '\r' || bytes[at] == '\n' || bytes[at] == '\0') return "a line end or NUL in a cell";
    return "";
}

std::string item_table_fault(const FileBytes& table) {
    // An empty table passes, being zero whole records.
    if (table.size() % 102 != 0) return std::to_string(table.size()) + " bytes, not whole records";
    for (size_t record = 0; record * 102 < table.size(); ++record) {
        const unsigned char* text = table.data() + record * 102;
        if (text[100] != '\r' || text[101] != '\n') return "record " + std::to_string(record) + " without CR LF";
        for (int column = 0; column < 100; ++column) {
            if (text[column] == '\r' || text[column] == '\n')
                return "record " + std::to_string(record) + " has a line end at column " + std::to_string(column);
            // Column 99 alone may hold a 0 byte.
            if (text[column] == '\0' && column != 99)
                return "record " + std::to_string(record) + " has a NUL at column " + std::to_string(column);
        }
    }
    return "";
}

std::string item_index_fault(const FileBytes& index, const FileBytes& table) {
    if (index.size() % 6 != 0) return std::to_string(index.size()) + " bytes, not whole entries";
    size_t records = table.size() / 102;
    std::vector<int> named(records, 0);
    for (size_t at = 0; at < index.size(); at += 6) {
        size_t entry = at / 6;
        // An entry is 4 bytes of key and a record number, low byte first. It is read unsigned,
        // unlike word_at, which would turn record 40000 into -25536.
        size_t record = static_cast<size_t>(index[at + 4] | (index[at + 5] << 8));
        // Guards both the count in `named` and the key comparison below, which index by this
        // number.
        if (record >= records)
            return "entry " + std::to_string(entry) + " names record " + std::to_string(record) + " of " +
                   std::to_string(records);
        if (++named[record] > 1) return "record " + std::to_string(record) + " named twice";
        // The key must match byte for byte, though the order below ignores case.
        if (std::memcmp(index.data() + at, table.data() + record * 102, 4) != 0)
            return "entry " + std::to_string(entry) + " has a key other than record " + std::to_string(record) + "'s";
        // Entries with equal keys may stand in either order.
        if (at > 0 && key_order(index.data() + at - 6, index.data() + at) > 0)
            return "entry " + std::to_string(entry) + " out of order";
    }
    // Repeats were refused above, so a count is 0 or 1 here and the first 0 is a record that no
    // entry reaches.
    auto unnamed = std::find(named.begin(), named.end(), 0);
    if (unnamed != named.end()) return "record " + std::to_string(unnamed - named.begin()) + " named by no entry";
    return "";
}

bool copy_shipped_files() {
    for (const char* name : {"items.asc", "itemsptr.dat", "alloctab.eu", "alloctab.pfc", "help.txt", "words.txt"}) {
        std::ifstream in(std::string(KORVALE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        // Inserting a stream buffer that yields no characters sets the fail bit, so an empty
        // source file also counts as not copied.
        if (!in || !out || !(out << in.rdbuf())) return false;
    }
    return true;
}

std::vector<std::string> work_dir_faults(FileStamps* checked) {
    FileStamps stamps;
    if (DIR* directory = opendir(".")) {
        while (dirent* entry = readdir(directory)) {
            struct stat status;
            if (stat(entry->d_name, &status) != 0 || !S_ISREG(status.st_mode)) continue;
            // The change time is joined into one number of nanoseconds. Stamps are taken before
            // the files are read, so a later change gives a different stamp.
            stamps[entry->d_name] = {static_cast<long long>(status.st_size),
                                     static_cast<long long>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec,
                                     static_cast<long long>(status.st_ino)};
        }
        closedir(directory);
    }
    auto unchanged = [&](const std::string& name) {
        // Without stamps from the caller nothing counts as unchanged, and the files are all read.
        if (!checked) return false;
        auto found = checked->find(name);
        auto now = stamps.find(name);
        return found != checked->end() && now != stamps.end() && found->second == now->second;
    };
    std::vector<std::string> faults;
    // The map goes by name in byte order, capitals first, so the faults come out in a fixed order
    // whatever order readdir gives.
    for (const auto& stamp : stamps) {
        const std::string& name = stamp.first;
        std::string kind = lower(name);
        // The index is checked against the table: it is read again when either changed.
        if (unchanged(name) && (kind != "itemsptr.dat" || unchanged("items.asc"))) continue;
        // A file kept beside its own (NAME.dt.save, NAME.dt.save1, alloctab.eu.save) has that file's layout.
        std::string layout = kept_target(kind);
        std::string fault;
        if (ends_with(layout, ".dt")) fault = diet_file_fault(whole_file(name));
        else if (ends_with(layout, ".mn")) fault = menu_file_fault(whole_file(name));
        else if (ends_with(layout, ".rc")) fault = recipe_file_fault(whole_file(name));
        else if (layout == "alloctab.eu") fault = allocation_file_fault(whole_file(name), 36);
        else if (layout == "alloctab.pfc") fault = allocation_file_fault(whole_file(name), 18);
        else if (kind == "items.asc") fault = item_table_fault(whole_file(name));
        else if (kind == "itemsptr.dat") fault = item_index_fault(whole_file(name), whole_file("items.asc"));
        // Replaces whatever fault was found, as a temporary is wrong by being there at all.
        if (is_temporary(kind)) fault = "a temporary left by a save";
        if (!fault.empty()) faults.push_back(name + ": " + fault);
        // Stamps of faulty files are dropped, so the same fault is reported again at the next call
        // until the file is put right.
        if (checked && fault.empty()) (*checked)[name] = stamp.second;
        if (checked && !fault.empty()) checked->erase(name);
    }
    return faults;
}
