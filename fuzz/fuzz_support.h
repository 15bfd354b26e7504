// What the fuzz targets share: a working directory of their own seeded with the shipped files, the
// bytes of an input written as a file, and a check that stops the run when it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Makes a temporary working directory current and copies the shipped data files into it (once).
void fuzz_work_dir();
// Writes `size` bytes as the file `name` of the working directory.
void fuzz_write(const char* name, const uint8_t* data, size_t size);
// The whole file `name` of the working directory; empty when it cannot be read.
std::vector<unsigned char> fuzz_read(const char* name);
inline std::vector<unsigned char> fuzz_read(const std::string& name) { return fuzz_read(name.c_str()); }
// Stops the run with `what` on standard error unless `ok`.
void fuzz_check(bool ok, const char* what);
