// The records of the utilities' text files, whose lines may end in CR LF, LF or CR.
#pragma once

#include <cstdio>

// Reads the first `length` characters of the next record, CR and LF met before them skipped, into `text`
// (no NUL), and skips the rest of its line. 0, or -1 when the file ends first. After a record on the
// last line without a line end, feof(file) is set.
int read_record_start(FILE* file, char* text, int length);
