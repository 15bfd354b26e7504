// A fresh working directory for one test, with copies of the files it names.
#pragma once

#include <string>
#include <vector>

// Makes a new empty directory under the system's temporary directory and makes it current;
// returns its path. The directory and all in it are removed when the test process ends.
std::string make_work_dir();

// Copies `source` (a path) into the current directory as `name` (or its own file name); false on failure.
bool copy_into_work_dir(const std::string& source, const std::string& name = "");

// A shipped data file (data/NAME of the source tree).
std::string shipped_file(const std::string& name);

// Reads a whole file; empty when it cannot be read.
std::vector<unsigned char> read_file(const std::string& path);
// Writes a whole file; false on failure.
bool write_file(const std::string& path, const std::vector<unsigned char>& bytes);
bool write_file(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);
// The names in the current directory but those that begin with a point, sorted.
std::vector<std::string> directory_names();
