// Listing a directory.
#include "platform/directory_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

// Copies the names into a vector and closes the stream before returning, so a caller can delete or
// create files while walking the list.
std::vector<std::string> directory_entries(const char* directory) {
    std::vector<std::string> names;
    DIR* stream = opendir(directory);
    if (!stream) return names;
    while (dirent* entry = readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    closedir(stream);
    return names;
}

bool is_regular_file(const char* name) {
    struct stat status;
    // A name stat cannot follow, such as a dangling link, counts as not regular.
    return stat(name, &status) == 0 && S_ISREG(status.st_mode);
}
