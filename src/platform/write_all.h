// Writing every byte of a buffer to a file descriptor.
#pragma once

#include <cstddef>

// Writes all `length` bytes, again after a signal cuts a write short; false when the descriptor takes
// no more. Only write(2) is called, so a signal handler may use it.
bool write_all(int fd, const void* bytes, size_t length);
