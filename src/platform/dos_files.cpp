// DOS file services over the current directory of this machine.
#include "platform/dos_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool is_regular_file(const char* name) {
    struct stat status;
    return stat(name, &status) == 0 && S_ISREG(status.st_mode);
}

// The on-disk name of `name`: itself when it exists as written, else the first entry equal to it
// without regard to case, else `name` unchanged (a file to be created).
std::string resolve_name(const char* name) {
    if (std::strchr(name, '/') || access(name, F_OK) == 0) return name;
    std::string found = name;
    DIR* directory = opendir(".");
    if (!directory) return found;
    std::vector<std::string> matches;
    while (dirent* entry = readdir(directory))
        if (strcasecmp(entry->d_name, name) == 0) matches.push_back(entry->d_name);
    closedir(directory);
    if (!matches.empty()) {
        std::sort(matches.begin(), matches.end());
        found = matches.front();
    }
    return found;
}

bool valid_name_character(unsigned char c) {
    return std::isalnum(c) || std::strchr("_-$~!#%&@^'`(){}", c) != nullptr;
}

// Splits an 8.3 name into its upper-case name and extension; false when it does not fit the form.
bool split_short_name(const char* name, std::string& base, std::string& extension) {
    const char* dot = std::strchr(name, '.');
    size_t base_length = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
    const char* ext = dot ? dot + 1 : "";
    if (base_length == 0 || base_length > 8 || std::strlen(ext) > 3 || std::strchr(ext, '.')) return false;
    base.clear();
    extension.clear();
    for (size_t i = 0; i < base_length; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!valid_name_character(c)) return false;
        base += static_cast<char>(std::toupper(c));
    }
    for (const char* p = ext; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (!valid_name_character(c)) return false;
        extension += static_cast<char>(std::toupper(c));
    }
    return true;
}

// DOS wildcard match of one part: * matches the rest, ? any one character or nothing at the end.
bool part_matches(const std::string& pattern, const std::string& text) {
    size_t i = 0;
    for (; i < pattern.size(); ++i) {
        char p = pattern[i];
        if (p == '*') return true;
        if (p == '?') continue;
        if (i >= text.size() || p != text[i]) return false;
    }
    return i >= text.size();
}

}  // namespace

FILE* dos_open(const char* name, const char* mode) {
    return std::fopen(resolve_name(name).c_str(), mode);
}

int dos_remove(const char* name) {
    std::string path = resolve_name(name);
    if (!is_regular_file(path.c_str())) return -1;
    return std::remove(path.c_str()) == 0 ? 0 : -1;
}

int dos_find_files(const char* pattern, char (*names)[13], int max) {
    std::string pattern_base, pattern_extension;
    {
        std::string upper;
        for (const char* p = pattern; *p; ++p) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        size_t dot = upper.find('.');
        pattern_base = upper.substr(0, dot);
        pattern_extension = dot == std::string::npos ? "" : upper.substr(dot + 1);
    }
    std::vector<std::string> found;
    DIR* directory = opendir(".");
    if (!directory) return 0;
    while (dirent* entry = readdir(directory)) {
        std::string base, extension;
        if (!split_short_name(entry->d_name, base, extension)) continue;
        if (!is_regular_file(entry->d_name)) continue;
        if (!part_matches(pattern_base, base) || !part_matches(pattern_extension, extension)) continue;
        found.push_back(extension.empty() ? base : base + "." + extension);
    }
    closedir(directory);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    int count = 0;
    for (const std::string& name : found) {
        if (count >= max) break;
        std::snprintf(names[count], 13, "%s", name.c_str());
        ++count;
    }
    return count;
}

int dos_safe_create(const char* name, DosSafeFile* file) {
    std::memset(file, 0, sizeof *file);
    std::string target = resolve_name(name);
    if (target.size() >= sizeof file->target) return -1;
    std::snprintf(file->target, sizeof file->target, "%s", target.c_str());
    std::snprintf(file->temporary, sizeof file->temporary, "%s.XXXXXX", file->target);
    int descriptor = mkstemp(file->temporary);
    if (descriptor < 0) return -1;
    file->stream = fdopen(descriptor, "wb");
    if (!file->stream) {
        close(descriptor);
        unlink(file->temporary);
        return -1;
    }
    return 0;
}

void dos_safe_write(DosSafeFile* file, const void* bytes, size_t size) {
    if (file->failed || !file->stream) return;
    if (size > 0 && std::fwrite(bytes, 1, size, file->stream) != size) file->failed = true;
}

int dos_safe_commit(DosSafeFile* file) {
    if (!file->stream) return -1;
    bool ok = !file->failed;
    ok = ok && std::fflush(file->stream) == 0;
    ok = ok && fsync(fileno(file->stream)) == 0;
    // The new file gets the usual permissions of a created file, not mkstemp's private ones.
    mode_t mask = umask(0);
    umask(mask);
    ok = ok && fchmod(fileno(file->stream), 0666 & ~mask) == 0;
    ok = std::fclose(file->stream) == 0 && ok;
    file->stream = nullptr;
    ok = ok && std::rename(file->temporary, file->target) == 0;
    if (!ok) unlink(file->temporary);
    return ok ? 0 : -1;
}

void dos_safe_abandon(DosSafeFile* file) {
    if (file->stream) std::fclose(file->stream);
    file->stream = nullptr;
    unlink(file->temporary);
}
