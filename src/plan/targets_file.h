// The targets file of the working directory, targets.txt: the whole table of targets the day is set against,
// read at the start of a day's work and written whole. Without it the built-in table holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plan/nutrient_targets.h"

extern const char targets_file_name[];  // "targets.txt"

// The longest file read: a larger one is refused.
constexpr int32_t targets_file_largest = 65536;

enum TargetsOrigin : int8_t {
    targets_built_in,   // no targets file: the built-in table
    targets_from_file,  // the file's table
    targets_refused,    // the file is damaged or cannot be read: the built-in table, and the message says why
};

constexpr size_t targets_message_size = 96;

struct TargetsLoad {
    TargetTable table;
    TargetsOrigin origin;
    int32_t line;                         // the line refused, or 0
    char message[targets_message_size];  // "targets.txt line 12: no such nutrient"; empty unless refused
};

// Reads the targets file `name` of the working directory. A missing file gives the built-in table; a damaged
// one (a line that is not a row, a comment or blank; rows of one nutrient and group whose ages overlap; more
// than target_rows_most rows; a file over targets_file_largest bytes) is refused with its line named, and the
// built-in table is used. Lines end in LF or CR LF.
TargetsLoad load_targets_file(const char* name);
// The same from the bytes of a file (NUL bytes are refused as damage); `name` is for the message.
TargetsLoad parse_targets_text(const char* bytes, size_t size, const char* name);

// Writes `table` whole as the targets file `name`, its form explained in comments at its top, CR LF lines;
// 0, or -1 when it could not be written (the old file is then as it was).
int write_targets_file(const char* name, const TargetTable& table);
