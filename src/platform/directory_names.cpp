// Listing the current directory for files by the end of their names.
#include "platform/directory_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int directory_names_ending(const char* ending, char (*names)[directory_name_size], int max) {
    std::vector<std::string> found;
    size_t ending_length = std::strlen(ending);
    DIR* directory = opendir(".");
    if (!directory) return 0;
    while (dirent* entry = readdir(directory)) {
        size_t length = std::strlen(entry->d_name);
        if (length <= ending_length || std::strcmp(entry->d_name + length - ending_length, ending) != 0) continue;
        struct stat status;
        if (stat(entry->d_name, &status) != 0 || !S_ISREG(status.st_mode)) continue;
        found.emplace_back(entry->d_name);
    }
    closedir(directory);
    std::sort(found.begin(), found.end());
    for (int i = 0; i < max && i < static_cast<int>(found.size()); ++i)
        std::snprintf(names[i], directory_name_size, "%s", found[static_cast<size_t>(i)].c_str());
    return static_cast<int>(found.size());
}
