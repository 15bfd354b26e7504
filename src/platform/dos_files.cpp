// DOS file services over the current directory of this machine.
#include "platform/dos_files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/directory_names.h"

namespace {

// The on-disk name of `name`: itself when it exists as written, else the first entry equal to it
// without regard to case, else `name` unchanged (a file to be created). The entries of the current
// directory go into `listing` when it was read for them.
std::string resolve_name(const char* name, std::vector<std::string>* listing = nullptr) {
    if (std::strchr(name, '/') || access(name, F_OK) == 0) return name;
    std::string found = name;
    std::vector<std::string> matches;
    std::vector<std::string> entries = directory_entries(".");
    for (const std::string& entry : entries)
        if (strcasecmp(entry.c_str(), name) == 0) matches.push_back(entry);
    if (listing) *listing = std::move(entries);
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

FILE* dos_open_data(const char* name, const char* mode) {
    bool update = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode[0]) {
    case 'r': flags |= update ? O_RDWR : O_RDONLY; break;
    case 'w': flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT; break;
    case 'a': flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return nullptr;
    }
    int descriptor = open(resolve_name(name).c_str(), flags, 0666);
    if (descriptor < 0) return nullptr;
    struct stat status;
    bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // The file is emptied only once it is known to be a file; reads and writes may wait as a file's do.
    bool ready = regular && (mode[0] != 'w' || ftruncate(descriptor, 0) == 0) &&
                 fcntl(descriptor, F_SETFL, flags & O_APPEND) == 0;
    FILE* stream = ready ? fdopen(descriptor, mode) : nullptr;
    if (!stream) {
        int error = regular ? errno : EINVAL;
        close(descriptor);
        errno = error;
    }
    return stream;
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
    for (const std::string& entry : directory_entries(".")) {
        std::string base, extension;
        if (!split_short_name(entry.c_str(), base, extension)) continue;
        if (!is_regular_file(entry.c_str())) continue;
        if (!part_matches(pattern_base, base) || !part_matches(pattern_extension, extension)) continue;
        found.push_back(extension.empty() ? base : base + "." + extension);
    }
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

namespace {

// The fault the test hook has armed for a later save: the process has one disk, whichever file a save
// writes.
struct ArmedFault {
    DosFaultStep step;
    int saves_to_skip;
    size_t free_bytes;
};
ArmedFault armed_fault = {dos_fault_none, 0, 0};

// The fault the save now starting is to fail at.
DosFaultStep take_fault(size_t& free_bytes) {
    if (armed_fault.step == dos_fault_none) return dos_fault_none;
    if (armed_fault.saves_to_skip > 0) {
        --armed_fault.saves_to_skip;
        return dos_fault_none;
    }
    DosFaultStep step = armed_fault.step;
    free_bytes = armed_fault.free_bytes;
    armed_fault = {dos_fault_none, 0, 0};
    return step;
}

// Whether this save is to fail at `step`; a fault that happens is used up.
bool fault_at(DosSafeFile* file, DosFaultStep step) {
    if (file->fault != step) return false;
    file->fault = dos_fault_none;
    errno = step == dos_fault_disk_full ? ENOSPC : EIO;
    return true;
}

constexpr char temporary_mark[] = ".tmp";  // between the target's name and mkstemp's six characters

// Removes the temporaries of `target` that no save holds: those a killed save left. A save holds a lock
// on its temporary for as long as it runs, and the lock goes with the process. `listing` holds the
// current directory's entries when they were just read, else it is empty.
void remove_left_temporaries(const std::string& target, const std::vector<std::string>& listing) {
    size_t slash = target.rfind('/');
    std::string directory_name = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + temporary_mark;
    std::vector<std::string> left;
    const bool listed = slash == std::string::npos && !listing.empty();
    for (const std::string& name : listed ? listing : directory_entries(directory_name.c_str())) {
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool made_by_mkstemp = true;
        for (size_t i = prefix.size(); i < name.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(name[i]))) made_by_mkstemp = false;
        if (made_by_mkstemp) left.push_back(slash == std::string::npos ? name : directory_name + name);
    }
    for (const std::string& path : left) {
        // Never waits: a FIFO of that name is not opened for a writer that never comes.
        int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) continue;
        struct stat status;
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(descriptor);
    }
}

}  // namespace

void dos_fault_inject(DosFaultStep step, int saves_to_skip, size_t free_bytes) {
    armed_fault = {step, saves_to_skip, free_bytes};
}

int dos_safe_create(const char* name, DosSafeFile* file) {
    std::memset(file, 0, sizeof *file);
    size_t free_bytes = 0;
    file->fault = static_cast<int16_t>(take_fault(free_bytes));
    file->room = free_bytes;
    std::vector<std::string> listing;
    std::string target = resolve_name(name, &listing);
    if (target.size() >= sizeof file->target) return -1;
    std::snprintf(file->target, sizeof file->target, "%s", target.c_str());

    // A read-only file stays as it is, even for a user the system would let replace it.
    struct stat status;
    if (stat(file->target, &status) == 0) {
        if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return -1;
        file->mode = static_cast<uint32_t>(status.st_mode & 07777);
    } else {
        mode_t mask = umask(0);
        umask(mask);
        file->mode = static_cast<uint32_t>(0666 & ~mask);
    }

    remove_left_temporaries(target, listing);
    std::snprintf(file->temporary, sizeof file->temporary, "%s%sXXXXXX", file->target, temporary_mark);
    if (fault_at(file, dos_fault_create)) return -1;
    int descriptor = mkstemp(file->temporary);
    if (descriptor < 0) return -1;
    flock(descriptor, LOCK_EX | LOCK_NB);
    file->stream = fdopen(descriptor, "wb");
    if (!file->stream) {
        close(descriptor);
        unlink(file->temporary);
        return -1;
    }
    return 0;
}

void dos_safe_write(DosSafeFile* file, const void* bytes, size_t size) {
    if (file->failed || !file->stream || size == 0) return;
    if (fault_at(file, dos_fault_write)) {
        file->failed = true;
        return;
    }
    if (file->fault == dos_fault_disk_full && size > file->room) {
        std::fwrite(bytes, 1, file->room, file->stream);
        file->room = 0;
        fault_at(file, dos_fault_disk_full);
        file->failed = true;
        return;
    }
    if (file->fault == dos_fault_disk_full) file->room -= size;
    if (std::fwrite(bytes, 1, size, file->stream) != size) file->failed = true;
}

int dos_safe_ready(DosSafeFile* file) {
    if (file->ready) return 0;
    if (!file->stream) return -1;
    // A write fault armed for a save that wrote nothing fails it all the same.
    bool ok = !file->failed && !fault_at(file, dos_fault_write);
    ok = ok && !fault_at(file, dos_fault_flush) && std::fflush(file->stream) == 0;
    ok = ok && !fault_at(file, dos_fault_sync) && fsync(fileno(file->stream)) == 0;
    // The new file gets the old one's permission bits, not mkstemp's private ones.
    ok = ok && fchmod(fileno(file->stream), static_cast<mode_t>(file->mode)) == 0;
    bool closed = std::fclose(file->stream) == 0;
    file->stream = nullptr;
    ok = ok && !fault_at(file, dos_fault_close) && closed;
    if (!ok) {
        unlink(file->temporary);
        return -1;
    }
    file->ready = true;
    return 0;
}

int dos_safe_commit(DosSafeFile* file) {
    if (dos_safe_ready(file) != 0) return -1;
    file->ready = false;
    if (fault_at(file, dos_fault_rename) || std::rename(file->temporary, file->target) != 0) {
        unlink(file->temporary);
        return -1;
    }
    return 0;
}

int dos_safe_commit_new(DosSafeFile* file) {
    if (dos_safe_ready(file) != 0) return -1;
    file->ready = false;
    bool placed = false;
    if (!fault_at(file, dos_fault_rename)) {
        placed = renameat2(AT_FDCWD, file->temporary, AT_FDCWD, file->target, RENAME_NOREPLACE) == 0;
        if (!placed && errno == EINVAL) {
            // A file system that cannot rename without replacing: the name is looked at just before.
            struct stat status;
            if (lstat(file->target, &status) == 0)
                errno = EEXIST;
            else
                placed = std::rename(file->temporary, file->target) == 0;
        }
    }
    if (placed) return 0;
    int error = errno;
    unlink(file->temporary);
    errno = error;
    return -1;
}

void dos_safe_abandon(DosSafeFile* file) {
    if (file->stream) std::fclose(file->stream);
    file->stream = nullptr;
    file->ready = false;
    unlink(file->temporary);
}
