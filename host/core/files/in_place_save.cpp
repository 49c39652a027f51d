#include "core/files/in_place_save.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "core/files/file_io.hpp"
#include "core/files/kept_copy.hpp"
#include "core/files/retry.hpp"

namespace fk {
namespace {

// The failure, told with what became of the file.
FileError withOutcome(const FileError& failure, const std::string& outcome) {
    return {failure.errnum, failure.path,
            (failure.cause.empty() ? osErrorText(failure.errnum) : failure.cause) + "; " + outcome};
}

FileError leftAsItWas(const FileError& failure) {
    return withOutcome(failure, "the file was left as it was");
}

// Claims the blocks for `length` bytes without changing the file's length or content; where the
// file system cannot (no fallocate), the C library claims them by writing zeros past the end.
FileStatus reserve(int fd, std::size_t length) {
    if (length == 0) return success();
    const off_t size = static_cast<off_t>(length);
    if (retryOnInterrupt([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size); }) == 0) {
        return success();
    }
    if (errno != EOPNOTSUPP && errno != ENOSYS) return causeError(errno);
    if (const int errnum = ::posix_fallocate(fd, 0, size)) return causeError(errnum);
    return success();
}

FileStatus overwrite(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return causeError(errno);
    if (FileStatus written = writeAll(fd, bytes); !written) return written;
    const off_t length = static_cast<off_t>(bytes.size());
    if (retryOnInterrupt([&] { return ::ftruncate(fd, length); }) != 0) return causeError(errno);
    if (::fsync(fd) != 0) return causeError(errno);
    return success();
}

}  // namespace

FileStatus saveInPlace(UniqueFd file, const struct stat& info, const std::string& folder,
                       std::string_view bytes) {
    FileStatus ready = reserve(file.get(), bytes.size());
    FileResult<KeptCopy> kept = ready ? KeptCopy::keep(file.get(), info.st_size, folder)
                                      : FileResult<KeptCopy>(ready.failure());
    if (!kept) {
        // What the C library's reservation may have added past the end goes again.
        static_cast<void>(::ftruncate(file.get(), info.st_size));
        return leftAsItWas(kept.failure());
    }
    KeptCopy& copy = kept.value();
    if (FileStatus written = overwrite(file.get(), bytes); !written) {
        if (!copy.restore(file.get())) {
            return withOutcome(written.failure(), "its old content is kept in " + copy.path());
        }
        copy.discard();
        return leftAsItWas(written.failure());
    }
    copy.discard();
    if (const int errnum = file.close()) return causeError(errnum);
    return success();
}

}  // namespace fk
