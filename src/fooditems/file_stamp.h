// What fstat says of a file, to tell whether anything wrote it since it was read.
#pragma once

#include <cstdint>

// A file as fstat saw it: the same device, inode, size and modification time (in nanoseconds) say that
// nothing wrote it since.
struct DiskStamp {
    bool seen;
    uint64_t device;
    uint64_t inode;
    int64_t size;
    int64_t modified_seconds;
    int64_t modified_nanoseconds;
};

// The stamp of the open file `descriptor`; not seen when fstat fails or it is no regular file.
DiskStamp file_stamp(int descriptor);
// The stamp of `name` in the current directory; not seen when there is none.
DiskStamp file_stamp_of(const char* name);
// Whether both were seen and agree in every part.
bool file_stamps_equal(const DiskStamp& a, const DiskStamp& b);
