// The directory scan: the names a directory holds, and whether a name is a regular file.
#pragma once

#include <string>
#include <vector>

// Every name in `directory` but "." and "..", in the order the directory gives them; none when it
// cannot be read.
std::vector<std::string> directory_entries(const char* directory);

// Whether `name` is a regular file (symbolic links followed).
bool is_regular_file(const char* name);
