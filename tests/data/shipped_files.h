// The shipped data files of the source tree, read whole, and the table's shape, for the shipped-data tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#ifndef KORVALE_SOURCE_DIR
#define KORVALE_SOURCE_DIR "."
#endif

constexpr int shipped_table_records = 3000;
constexpr int shipped_record_stride = 102;  // 100 characters and CR LF

inline std::string shipped_file_bytes(const std::string& relative_path) {
    std::ifstream in(std::string(KORVALE_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
