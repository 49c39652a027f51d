#include "core/file_ops.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <variant>

#include "core/os_error.hpp"
#include "core/save_temporary.hpp"
#include "core/unique_fd.hpp"
#include "core/utf8.hpp"

namespace fk {
namespace {

// Why a file of this kind is not read as text; nothing for a regular file.
std::optional<Error> refuseKind(const std::string& path, const struct stat& info) {
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return pathError(path, EISDIR);
    if (S_ISFIFO(info.st_mode)) return pathError(path, "is a named pipe, not a regular file");
    if (S_ISSOCK(info.st_mode)) return pathError(path, "is a socket, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return pathError(path, "is a device, not a regular file");
    }
    return pathError(path, "is not a regular file");
}

Error tooLarge(const std::string& path) {
    return pathError(path, "file is too large to open (more than " +
                               std::to_string(kMaxTextFileBytes >> 20) + " MiB)");
}

// The file's bytes read straight into the text, sized up front from the length the file had
// when opened; one that grows meanwhile or tells no length (as in /proc) is taken in steps.
Result<std::string> readAll(const std::string& path, int fd, std::size_t expected) {
    constexpr std::size_t kStep = 64 * 1024;
    std::string text;
    text.resize(expected + 1);  // room to see the end without growing again
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (filled > kMaxTextFileBytes) return tooLarge(path);
            text.resize(std::min(kMaxTextFileBytes + 1, std::max(filled * 2, kStep)));
        }
        const ssize_t count = ::read(fd, text.data() + filled, text.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            return pathError(path, errno);
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    text.resize(filled);
    return text;
}

// 0 or the errno of the failed write.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Truncates (or creates) the file and writes it: what is left when it cannot be replaced.
Status writeInPlace(const std::string& path, std::string_view bytes) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.valid()) return pathError(path, errno);
    if (const int errnum = writeAll(fd.get(), bytes)) return causeError(errnum);
    if (const int errnum = fd.close()) return causeError(errnum);
    return success();
}

struct Target {
    std::string file;                // the file to replace, links resolved
    std::optional<mode_t> keptMode;  // the permission bits of the file there now, if any
};

std::string folderOf(const std::string& file) {
    std::string folder = std::filesystem::path(file).parent_path().native();
    return folder.empty() ? "." : folder;
}

Status replaceFile(const std::string& path, const Target& target, std::string_view bytes) {
    auto created = SaveTemporary::create(folderOf(target.file));
    if (const int* errnum = std::get_if<int>(&created)) {
        // No old content is at risk for a new file, and a folder that takes no new files may
        // still hold a writable target: both are written in place, with the usual errors.
        const bool inPlace = !target.keptMode || *errnum == EACCES || *errnum == EPERM;
        if (*errnum != kProgramEnding && inPlace) return writeInPlace(path, bytes);
        return pathError(path, *errnum);
    }
    SaveTemporary& temporary = std::get<SaveTemporary>(created);
    if (target.keptMode && ::fchmod(temporary.fd(), *target.keptMode) != 0) {
        return causeError(errno);
    }
    if (const int errnum = writeAll(temporary.fd(), bytes)) return causeError(errnum);
    if (::fsync(temporary.fd()) != 0) return causeError(errno);
    if (const int errnum = temporary.replace(target.file)) return causeError(errnum);
    return success();
}

bool isSymlink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

Result<std::string> readFileText(const std::string& path) {
    // Looked at before opening, so that no device is opened at all.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return pathError(path, errno);
    if (auto refused = refuseKind(path, info)) return *refused;
    // Should the file have been swapped meanwhile, a pipe must not block and a terminal must not
    // become ours.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return pathError(path, errno);
    if (::fstat(file.get(), &info) != 0) return pathError(path, errno);
    if (auto refused = refuseKind(path, info)) return *refused;
    if (static_cast<std::size_t>(info.st_size) > kMaxTextFileBytes) return tooLarge(path);
    Result<std::string> text = readAll(path, file.get(), static_cast<std::size_t>(info.st_size));
    if (text && !isValidUtf8(text.value())) {
        return pathError(path, "stream did not contain valid UTF-8");
    }
    return text;
}

Status writeFileBytes(const std::string& path, std::string_view bytes) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        // A dangling link is written through, which keeps the link; any other failure is
        // reported by the same open that writing in place uses.
        if (errno != ENOENT || isSymlink(path)) return writeInPlace(path, bytes);
        return replaceFile(path, {path, std::nullopt}, bytes);
    }
    if (!S_ISREG(info.st_mode)) return writeInPlace(path, bytes);  // devices and FIFOs
    {
        // Refuse a file that may not be written exactly as truncating it would, before a
        // rename could slip past its permissions.
        UniqueFd probe(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
        if (!probe.valid()) return pathError(path, errno);
    }
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return pathError(path, error.value());
    return replaceFile(path, {real.native(), info.st_mode & 07777}, bytes);
}

}  // namespace fk
