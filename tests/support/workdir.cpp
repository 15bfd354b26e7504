// Working directories and file helpers for tests.
#include "support/workdir.h"

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifndef KORVALE_SOURCE_DIR
#define KORVALE_SOURCE_DIR "."
#endif

namespace {

// Filled by make_work_dir and walked by the exit handler, which is registered after this vector is
// built and so runs before it is destroyed.
std::vector<std::string> made_dirs;

int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

// The test's directories go when its process ends.
void remove_made_dirs() {
    // FTW_DEPTH hands over a directory's contents before the directory itself, since std::remove
    // takes only an empty one; FTW_PHYS removes a symbolic link and leaves its target alone.
    for (const std::string& dir : made_dirs) nftw(dir.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace

std::string make_work_dir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/korvale-test-XXXXXX";
    // mkdtemp writes over the six X's in place, so it needs a writable buffer with its own closing
    // 0 byte.
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    if (!mkdtemp(path.data())) return "";
    // One handler serves all the directories. The path is listed before chdir, so a directory that
    // can't be entered is still removed.
    if (made_dirs.empty()) std::atexit(remove_made_dirs);
    made_dirs.push_back(path.data());
    if (chdir(path.data()) != 0) return "";
    return path.data();
}

bool copy_into_work_dir(const std::string& source, const std::string& name) {
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole source is the name.
    std::string target = name.empty() ? source.substr(source.find_last_of('/') + 1) : name;
    std::vector<unsigned char> bytes = read_file(source);
    // No bytes can mean an empty file, which is copied as such, or a missing one, which is a
    // failure.
    if (bytes.empty() && !file_exists(source)) return false;
    return write_file(target, bytes);
}

std::string shipped_file(const std::string& name) { return std::string(KORVALE_SOURCE_DIR) + "/data/" + name; }

std::vector<unsigned char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool write_file(const std::string& path, const std::string& text) {
    return write_file(path, std::vector<unsigned char>(text.begin(), text.end()));
}

bool file_exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

std::vector<std::string> directory_names() {
    std::vector<std::string> names;
    if (DIR* directory = opendir(".")) {
        while (dirent* entry = readdir(directory))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(directory);
    }
    // readdir promises no order, so the names are sorted to be comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}
