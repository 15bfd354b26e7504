// Writing every byte of a buffer to a file descriptor, whatever signals come between.
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

bool write_all(int fd, const void* bytes, size_t length) {
    const char* at = static_cast<const char*>(bytes);
    while (length > 0) {
        ssize_t written = write(fd, at, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}
