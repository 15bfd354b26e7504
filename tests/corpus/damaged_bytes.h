// Damaged copies of a well-formed file, made from a seed: cut short, grown, random, all 0xFF, NUL-filled,
// without line ends, with lone LF or CR, spliced with another file, a few bytes changed.
#pragma once

#include <string>
#include <vector>

using DamagedBytes = std::vector<unsigned char>;

struct DamagedFile {
    std::string damage;  // what was done, to name the case that fails
    DamagedBytes bytes;
};

// The damaged copies of `valid`; `other` is a second well-formed file of the kind to splice with.
std::vector<DamagedFile> damaged_files(const DamagedBytes& valid, const DamagedBytes& other, unsigned seed);
