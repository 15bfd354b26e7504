// The files of the working directory with their contents, to see what a run changed.
#pragma once

#include <dirent.h>

#include <map>
#include <string>
#include <vector>

#include "support/workdir.h"

inline std::map<std::string, std::string> directory_files() {
    std::map<std::string, std::string> files;
    if (DIR* directory = opendir(".")) {
        while (dirent* entry = readdir(directory)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            std::vector<unsigned char> bytes = read_file(name);
            files[name] = std::string(bytes.begin(), bytes.end());
        }
        closedir(directory);
    }
    return files;
}
