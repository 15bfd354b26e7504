// DOS files on the current directory: names match without regard to case, the directory search
// reports 8.3 names of regular files in upper case, and a file can be replaced whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Opens the data file `name` in the current directory as fopen does with `mode`, without ever waiting: an
// existing file whose name differs only in case is the one opened; a FIFO, a device or a directory in its
// place is refused (nullptr; errno EINVAL when it could be opened but is no file), and is never emptied
// by a mode "w". nullptr on failure.
FILE* dos_open_data(const char* name, const char* mode);

// Deletes `name` (matched without regard to case); 0, or -1 when there is no such file or it cannot go.
int dos_remove(const char* name);

// The directory search: the regular files of the current directory whose names fit the 8.3 form and
// match `pattern` (DOS wildcards * and ?), in upper case, sorted; at most `max` of them into `names`.
// Returns the number found.
int dos_find_files(const char* pattern, char (*names)[13], int max);

// A file written whole or not at all: the content goes to a temporary file beside the target (the target's
// name, ".tmp" and six letters or digits), which replaces the target only when every byte is written and on
// disk. A file with no write permission bits is never replaced, whoever runs the program; a replaced file
// keeps its permission bits. A temporary left by a save that was killed is removed by the next save of
// the same file; the directory search never lists one.
struct DosSafeFile {
    FILE* stream;
    char target[64];
    char temporary[80];
    bool failed;
    bool ready;       // written, flushed and on disk: only the rename is left
    uint32_t mode;    // the permission bits the new file gets: the old file's, or those of a new file
    int16_t fault;    // the DosFaultStep this save is to fail at (the test hook), or dos_fault_none
    size_t room;      // bytes the disk still takes when `fault` is dos_fault_disk_full
};

// Starts replacing `name`; 0, or -1 when the target is read-only or the temporary file cannot be made.
int dos_safe_create(const char* name, DosSafeFile* file);
// Writes `size` bytes; a failure is remembered and reported by the commit.
void dos_safe_write(DosSafeFile* file, const void* bytes, size_t size);
// Gets the new content onto the disk beside the target, which is not yet touched; 0, or -1 when anything
// failed (the temporary is then removed). For a change of two files that must agree: each is made ready
// before either is put in place.
int dos_safe_ready(DosSafeFile* file);
// Puts the new content in place (making it ready first when it is not); 0, or -1 when anything failed
// (the old file is then whole and the temporary removed).
int dos_safe_commit(DosSafeFile* file);
// Puts the new content in place only when no file of the target's name exists: an existing file is never
// replaced. 0, or -1 when anything failed or the name is taken (errno EEXIST); the temporary is removed.
int dos_safe_commit_new(DosSafeFile* file);
// Drops the new content; the old file stays.
void dos_safe_abandon(DosSafeFile* file);

// A test hook: the steps of a whole-file save at which a fault can be made to happen.
enum DosFaultStep {
    dos_fault_none,
    dos_fault_create,     // the temporary file cannot be made
    dos_fault_write,      // a write fails
    dos_fault_flush,      // the buffered bytes cannot be flushed
    dos_fault_sync,       // the bytes cannot be got onto the disk
    dos_fault_close,      // closing the temporary fails
    dos_fault_rename,     // the temporary cannot replace the target
    dos_fault_disk_full,  // the disk fills after `free_bytes` more bytes
};
// Makes the save that starts after `saves_to_skip` further saves fail at `step` (once); dos_fault_none
// clears it. `free_bytes` is the room left on the disk for dos_fault_disk_full.
void dos_fault_inject(DosFaultStep step, int saves_to_skip = 0, size_t free_bytes = 0);
