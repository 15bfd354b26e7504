// File stamps from fstat and stat.
#include "fooditems/file_stamp.h"

#include <sys/stat.h>

namespace {

// Turns stat results into stamps that show whether a file was written or replaced between two
// looks. Anything but a regular file gives a stamp with seen false.
DiskStamp stamp_of(const struct stat& status) {
    return DiskStamp{true,
                     static_cast<uint64_t>(status.st_dev),
                     static_cast<uint64_t>(status.st_ino),
                     static_cast<int64_t>(status.st_size),
                     static_cast<int64_t>(status.st_mtim.tv_sec),
                     static_cast<int64_t>(status.st_mtim.tv_nsec)};
}

}  // namespace

DiskStamp file_stamp(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return DiskStamp{};
    return stamp_of(status);
}

DiskStamp file_stamp_of(const char* name) {
    struct stat status;
    // stat follows a symbolic link, so the stamp is that of its target.
    if (stat(name, &status) != 0 || !S_ISREG(status.st_mode)) return DiskStamp{};
    return stamp_of(status);
}

bool file_stamps_equal(const DiskStamp& a, const DiskStamp& b) {
    // Two unseen stamps do not compare equal: a file missing both times needs its own test, as
    // bring_up_to_date makes for the side file.
    return a.seen && b.seen && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified_seconds == b.modified_seconds && a.modified_nanoseconds == b.modified_nanoseconds;
}

