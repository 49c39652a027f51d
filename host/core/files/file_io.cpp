/*
 * Write, copy and flush loops that report system failures through causeError, without a path.
 */
#include "core/files/file_io.hpp"

#include <sys/sendfile.h>
#include <unistd.h>

#include "core/files/retry.hpp"

namespace fk {

FileStatus writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            retryOnInterrupt([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0) return causeError(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return success();
}

FileStatus writeAndFlush(int fd, std::string_view bytes) {
    if (FileStatus written = writeAll(fd, bytes); !written) return written;
    if (::fsync(fd) != 0) return causeError(errno);
    return success();
}

FileStatus copyBytes(int from, int to, off_t length) {
    off_t offset = 0;
    while (offset < length) {
        const ssize_t copied = retryOnInterrupt([&] {
            // sendfile advances offset itself, so each call asks only for what remains.
            return ::sendfile(to, from, &offset, static_cast<std::size_t>(length - offset));
        });
        if (copied < 0) return causeError(errno);
        if (copied == 0) return causeError(EIO);  // the file is shorter than it said
    }
    return success();
}

FileStatus syncFolder(int folder) {
    if (::fsync(folder) == 0 || errno == EINVAL || errno == EBADF) return success();
    return causeError(errno);
}

}  // namespace fk
