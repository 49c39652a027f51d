#include "core/files/file_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/base/utf8.hpp"
#include "core/files/file_error.hpp"
#include "core/files/file_io.hpp"
#include "core/files/in_place_save.hpp"
#include "core/files/rename_save.hpp"
#include "core/files/retry.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {
namespace {

// Why a file of this kind is not read as text; success for a regular file.
FileStatus refuseKind(const std::string& path, const struct stat& info) {
    if (S_ISREG(info.st_mode)) return success();
    if (S_ISDIR(info.st_mode)) return pathError(path, EISDIR);
    if (S_ISFIFO(info.st_mode)) return pathError(path, "is a named pipe, not a regular file");
    if (S_ISSOCK(info.st_mode)) return pathError(path, "is a socket, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return pathError(path, "is a device, not a regular file");
    }
    return pathError(path, "is not a regular file");
}

FileError tooLarge(const std::string& path) {
    return pathError(path, "file is too large to open (more than " +
                               std::to_string(kMaxTextFileBytes >> 20) + " MiB)");
}

// The file's bytes read straight into the text, sized up front from the length the file had
// when opened; one that grows meanwhile or tells no length (as in /proc) is taken in steps.
FileResult<std::string> readAll(const std::string& path, int fd, std::size_t expected) {
    constexpr std::size_t kStep = 64 * 1024;
    std::string text;
    text.resize(expected + 1);  // room to see the end without growing again
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (filled > kMaxTextFileBytes) return tooLarge(path);
            text.resize(std::min(kMaxTextFileBytes + 1, std::max(filled * 2, kStep)));
        }
        const ssize_t count = retryOnInterrupt(
            [&] { return ::read(fd, text.data() + filled, text.size() - filled); });
        if (count < 0) return pathError(path, errno);
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    text.resize(filled);
    return text;
}

bool isSymlink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Opens a file to write without blocking on a named pipe or taking a terminal, should one have
// taken the file's place; refuses anything but a regular file.
FileResult<UniqueFd> openToWrite(const std::string& path, int flags, struct stat& info) {
    UniqueFd file(retryOnInterrupt([&] {
        return ::open(path.c_str(), flags | O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    }));
    if (!file.valid()) return pathError(path, errno);
    if (::fstat(file.get(), &info) != 0) return pathError(path, errno);
    if (FileStatus kind = refuseKind(path, info); !kind) return kind.failure();
    return file;
}

// Writes a file that did not exist a moment ago where it is named, creating it.
FileStatus createInPlace(const std::string& path, std::string_view bytes) {
    struct stat info;
    FileResult<UniqueFd> file = openToWrite(path, O_CREAT, info);
    if (!file) return file.failure();
    return saveInPlace(std::move(file).value(), info, folderOf(path), bytes);
}

// A file that does not exist yet, or cannot be looked at: `statError` tells which.
FileStatus writeNewFile(const std::string& path, int statError, std::string_view bytes) {
    // A dangling link is written through, which keeps the link; any other failure is reported
    // by the same open that writing in place uses.
    if (statError != ENOENT || isSymlink(path)) return createInPlace(path, bytes);
    if (auto saved = replaceByRename(path, std::nullopt, bytes)) return *saved;
    return createInPlace(path, bytes);
}

}  // namespace

FileResult<std::string> readFileText(const std::string& path) {
    // Looked at before opening, so that no device is opened at all.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return pathError(path, errno);
    if (FileStatus kind = refuseKind(path, info); !kind) return kind.failure();
    // Should the file have been swapped meanwhile, a pipe must not block and a terminal must not
    // become ours.
    UniqueFd file(retryOnInterrupt(
        [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (!file.valid()) return pathError(path, errno);
    if (::fstat(file.get(), &info) != 0) return pathError(path, errno);
    if (FileStatus kind = refuseKind(path, info); !kind) return kind.failure();
    if (static_cast<std::size_t>(info.st_size) > kMaxTextFileBytes) return tooLarge(path);
    FileResult<std::string> text =
        readAll(path, file.get(), static_cast<std::size_t>(info.st_size));
    if (text && !isValidUtf8(text.value())) {
        return pathError(path, "stream did not contain valid UTF-8");
    }
    return text;
}

FileStatus writeFileBytes(const std::string& path, std::string_view bytes) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return writeNewFile(path, errno, bytes);
    // Looked at before opening, so that no device or pipe is opened at all.
    if (FileStatus kind = refuseKind(path, info); !kind) return kind;
    // Opened first, so that a file the user may not write is refused before a rename could slip
    // past its permissions; the same descriptor writes in place.
    FileResult<UniqueFd> target = openToWrite(path, 0, info);
    if (!target) return target.failure();
    // Other names of the file would keep the old text.
    if (info.st_nlink == 1) {
        std::error_code error;
        const std::filesystem::path real = std::filesystem::canonical(path, error);
        if (error) return pathError(path, error.value());
        if (auto saved =
                replaceByRename(real.native(), OldFile{info, target.value().get()}, bytes)) {
            return *saved;
        }
    }
    return saveInPlace(std::move(target).value(), info, folderOf(path), bytes);
}

}  // namespace fk
