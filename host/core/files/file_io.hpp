#pragma once

#include <sys/types.h>

#include <string_view>

#include "core/files/file_error.hpp"

namespace fk {

// Writes all of `bytes` at the descriptor's offset.
FileStatus writeAll(int fd, std::string_view bytes);

// Writes all of `bytes`, then flushes them to the disk.
FileStatus writeAndFlush(int fd, std::string_view bytes);

// Copies `length` bytes from the start of `from` to the offset of `to`, through the kernel.
FileStatus copyBytes(int from, int to, off_t length);

// Makes the names in the open folder last (a rename, a new file). A folder that cannot be
// flushed (EINVAL: the file system has nothing to flush; EBADF: opened only to find names in it)
// still holds them.
FileStatus syncFolder(int folder);

}  // namespace fk
