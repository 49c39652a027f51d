#include "core/file_ops.hpp"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <variant>

#include "core/unique_fd.hpp"
#include "core/utf8.hpp"

namespace fk {
namespace {

// The C library's English text, whatever language the desktop (and so the toolkit) chose.
std::string osErrorText(int errnum) {
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t{});
    return std::string(strerror_l(errnum, english)) + " (os error " + std::to_string(errnum) + ")";
}

Error pathError(const std::string& path, int errnum) {
    return Error{"path: " + path + ": " + osErrorText(errnum)};
}

Error causeError(int errnum) { return Error{osErrorText(errnum)}; }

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

struct NewFile {
    UniqueFd fd;
    std::string path;
};

// A file under a fresh name in `folder`, created like the target itself would be (mode 0666
// less the umask); the errno when the folder refuses it.
std::variant<NewFile, int> createUniqueFile(const std::string& folder) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
        std::string path = folder + "/.fk-save-" + suffix;
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.valid()) return NewFile{std::move(fd), std::move(path)};
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Removes a file on every way out unless released.
class RemoveOnExit {
  public:
    explicit RemoveOnExit(std::string path) : path_(std::move(path)) {}
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;
    ~RemoveOnExit() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    void release() { path_.clear(); }

  private:
    std::string path_;
};

struct Target {
    std::string file;                // the file to replace, links resolved
    std::optional<mode_t> keptMode;  // the permission bits of the file there now, if any
};

std::string folderOf(const std::string& file) {
    std::string folder = std::filesystem::path(file).parent_path().native();
    return folder.empty() ? "." : folder;
}

Status replaceFile(const std::string& path, const Target& target, std::string_view bytes) {
    auto created = createUniqueFile(folderOf(target.file));
    if (const int* errnum = std::get_if<int>(&created)) {
        // No old content is at risk for a new file, and a folder that takes no new files may
        // still hold a writable target: both are written in place, with the usual errors.
        if (!target.keptMode || *errnum == EACCES || *errnum == EPERM) {
            return writeInPlace(path, bytes);
        }
        return pathError(path, *errnum);
    }
    NewFile& file = std::get<NewFile>(created);
    RemoveOnExit removeTemporary(file.path);
    if (target.keptMode && ::fchmod(file.fd.get(), *target.keptMode) != 0) {
        return causeError(errno);
    }
    if (const int errnum = writeAll(file.fd.get(), bytes)) return causeError(errnum);
    if (::fsync(file.fd.get()) != 0) return causeError(errno);
    if (const int errnum = file.fd.close()) return causeError(errnum);
    if (::rename(file.path.c_str(), target.file.c_str()) != 0) return causeError(errno);
    removeTemporary.release();
    return success();
}

bool isSymlink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

Result<std::string> readFileText(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return pathError(path, errno);
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return pathError(path, errno);
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    if (!isValidUtf8(text)) return Error{"path: " + path + ": stream did not contain valid UTF-8"};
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
