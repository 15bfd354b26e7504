// DOS files on the current directory: names match without regard to case, the directory search
// reports 8.3 names of regular files in upper case, and a file can be replaced whole or not at all.
#pragma once

#include <cstdio>

// Opens `name` in the current directory as fopen does with `mode`; an existing file whose name
// differs only in case is the one opened (or replaced). nullptr on failure.
FILE* dos_open(const char* name, const char* mode);

// Deletes `name` (matched without regard to case); 0, or -1 when there is no such file or it cannot go.
int dos_remove(const char* name);

// The directory search: the regular files of the current directory whose names fit the 8.3 form and
// match `pattern` (DOS wildcards * and ?), in upper case, sorted; at most `max` of them into `names`.
// Returns the number found.
int dos_find_files(const char* pattern, char (*names)[13], int max);

// A file written whole or not at all: the content goes to a temporary file beside the target, which
// replaces the target only when every byte is written and on disk.
struct DosSafeFile {
    FILE* stream;
    char target[64];
    char temporary[80];
    bool failed;
};

// Starts replacing `name`; 0, or -1 when the temporary file cannot be made.
int dos_safe_create(const char* name, DosSafeFile* file);
// Writes `size` bytes; a failure is remembered and reported by the commit.
void dos_safe_write(DosSafeFile* file, const void* bytes, size_t size);
// Puts the new content in place; 0, or -1 when anything failed (the old file is then whole).
int dos_safe_commit(DosSafeFile* file);
// Drops the new content; the old file stays.
void dos_safe_abandon(DosSafeFile* file);
