#include "core/files/file_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/base/utf8.hpp"
#include "core/files/file_error.hpp"
#include "core/files/retry.hpp"
#include "core/files/save_temporary.hpp"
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

FileStatus writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            retryOnInterrupt([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0) return causeError(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return success();
}

// Writes over the open file from its start and only then cuts it to the new length: the blocks
// the file has are reused, so a full disk cannot fail a save that is no longer than the old one.
FileStatus overwrite(UniqueFd file, std::string_view bytes) {
    struct stat info;
    if (::fstat(file.get(), &info) != 0) return causeError(errno);
    if (FileStatus written = writeAll(file.get(), bytes); !written) return written;
    if (S_ISREG(info.st_mode)) {  // devices and pipes have no length to cut and nothing to flush
        if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
            return causeError(errno);
        }
        if (::fsync(file.get()) != 0) return causeError(errno);
    }
    if (const int errnum = file.close()) return causeError(errnum);
    return success();
}

FileStatus writeInPlace(const std::string& path, std::string_view bytes) {
    UniqueFd file(retryOnInterrupt(
        [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666); }));
    if (!file.valid()) return pathError(path, errno);
    return overwrite(std::move(file), bytes);
}

// ACLs are extended attributes too. When the list cannot be read, assume there is something.
bool hasExtendedAttributes(int fd) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    return size > 0 || (size < 0 && errno != ENOTSUP);
}

// Gives the new file the old one's owner, group and permission bits; false when one of them
// does not take, or when the new file came with attributes of its own (a folder's default ACL).
bool takeOverIdentity(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0) return false;
    const bool sameOwner = now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) return false;
    // After the owner: a change of owner clears the set-id bits.
    const mode_t mode = old.st_mode & 07777;
    if (::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0) return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == mode &&
           !hasExtendedAttributes(fd);
}

FileStatus writeAndFlush(int fd, std::string_view bytes) {
    if (FileStatus written = writeAll(fd, bytes); !written) return written;
    if (::fsync(fd) != 0) return causeError(errno);
    return success();
}

// Makes the rename itself last. A folder that cannot be opened or flushed (EINVAL: the file
// system has nothing to flush) still holds the new file.
FileStatus syncFolder(const std::string& folder) {
    UniqueFd handle(retryOnInterrupt(
        [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!handle.valid() || ::fsync(handle.get()) == 0 || errno == EINVAL) return success();
    return causeError(errno);
}

std::string folderOf(const std::string& file) {
    std::string folder = std::filesystem::path(file).parent_path().native();
    return folder.empty() ? "." : folder;
}

// Saves through a temporary file renamed over `file`, whose current state is `old` (none for a
// new file). Nothing when the result would not keep the file as it was or a step of the folder's
// failed: the caller then writes in place, the temporary file being gone by then.
std::optional<FileStatus> replaceByRename(const std::string& file, const struct stat* old,
                                          std::string_view bytes) {
    const std::string folder = folderOf(file);
    FileResult<SaveTemporary> created = SaveTemporary::create(folder);
    if (!created) {
        if (created.failure().errnum == kProgramEnding) return created.failure();
        return std::nullopt;
    }
    SaveTemporary& temporary = created.value();
    if (old && !takeOverIdentity(temporary.fd(), *old)) return std::nullopt;
    if (FileStatus written = writeAndFlush(temporary.fd(), bytes); !written) {
        // Without room for a second copy, the old file's own blocks may still take the bytes.
        const int errnum = written.failure().errnum;
        const bool fitsInPlace = old && (errnum == ENOSPC || errnum == EDQUOT) &&
                                 bytes.size() <= static_cast<std::size_t>(old->st_blocks) * 512;
        if (fitsInPlace) return std::nullopt;
        return written;
    }
    if (FileStatus replaced = temporary.replace(file); !replaced) {
        if (replaced.failure().errnum == kProgramEnding) return replaced;
        return std::nullopt;
    }
    return syncFolder(folder);
}

bool isSymlink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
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
    if (::stat(path.c_str(), &info) != 0) {
        // A dangling link is written through, which keeps the link; any other failure is
        // reported by the same open that writing in place uses.
        if (errno != ENOENT || isSymlink(path)) return writeInPlace(path, bytes);
        if (auto saved = replaceByRename(path, nullptr, bytes)) return *saved;
        return writeInPlace(path, bytes);
    }
    if (!S_ISREG(info.st_mode)) return writeInPlace(path, bytes);  // devices and pipes
    // Opened first, so that a file the user may not write is refused before a rename could slip
    // past its permissions; the same descriptor writes in place.
    UniqueFd target(
        retryOnInterrupt([&] { return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC); }));
    if (!target.valid()) return pathError(path, errno);
    if (::fstat(target.get(), &info) != 0) return pathError(path, errno);
    // Other names of the file would keep the old text; attributes would not be carried over.
    if (info.st_nlink == 1 && !hasExtendedAttributes(target.get())) {
        std::error_code error;
        const std::filesystem::path real = std::filesystem::canonical(path, error);
        if (error) return pathError(path, error.value());
        if (auto saved = replaceByRename(real.native(), &info, bytes)) return *saved;
    }
    return overwrite(std::move(target), bytes);
}

}  // namespace fk
