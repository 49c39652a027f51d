#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "core/files/file_error.hpp"

namespace fk {

// Writes all of `bytes` at the descriptor's offset.
FileStatus writeAll(int fd, std::string_view bytes);

// Writes all of `bytes`, then flushes them to the disk.
FileStatus writeAndFlush(int fd, std::string_view bytes);

// Copies `length` bytes from the start of `from` to the offset of `to`, through the kernel.
FileStatus copyBytes(int from, int to, off_t length);

// Makes the names in the folder last (a rename, a new file). A folder that cannot be opened or
// flushed (EINVAL: the file system has nothing to flush) still holds them.
FileStatus syncFolder(const std::string& folder);

// The folder of a path: "." for a bare name.
std::string folderOf(const std::string& file);

}  // namespace fk
