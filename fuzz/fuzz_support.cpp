// The fuzz targets' working directory and checks.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/data_file_checks.h"

// Gives the fuzz targets a private directory and plain file access in it, with every failure of a
// check ending in abort so that the fuzzer records a crash. The directory is made on the first
// call only and stays current for the whole process, so files written for one input are still
// there for the next.
void fuzz_work_dir() {
    static bool made = false;
    if (made) return;
    made = true;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/korvale-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0 || !copy_shipped_files()) {
        std::fprintf(stderr, "no working directory for the fuzz target\n");
        std::abort();
    }
}

void fuzz_write(const char* name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(name, "wb");
    fuzz_check(file != nullptr, "cannot write the input file");
    // An empty input skips fwrite, but opening with "wb" has already left an empty file.
    if (size > 0) fuzz_check(std::fwrite(data, 1, size, file) == size, "cannot write the input file");
    std::fclose(file);
}

std::vector<unsigned char> fuzz_read(const char* name) {
    std::vector<unsigned char> bytes;
    if (FILE* file = std::fopen(name, "rb")) {
        unsigned char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
    }
    return bytes;
}

void fuzz_check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
