#include "core/files/kept_copy.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "core/files/file_io.hpp"
#include "core/files/recovery_folder.hpp"
#include "core/files/retry.hpp"

namespace fk {
namespace {

constexpr int kNameAttempts = 100;

std::string randomSuffix() {
    std::random_device entropy;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
    return suffix;
}

// $XDG_STATE_HOME/fk-mod-tool, or ~/.local/state/fk-mod-tool, made private to the user when
// missing; nothing when there is no such folder to be had.
std::optional<std::string> privateStateFolder() {
    std::string folder =
        stateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), "fk-mod-tool");
    if (folder.empty() || makePrivateFolder(folder) != 0) return std::nullopt;
    return folder;
}

// A new file only the user may read, under a hidden name that is free.
FileResult<std::pair<UniqueFd, std::string>> createPrivate(const std::string& folder) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = folder + "/.fk-old-" + randomSuffix();
        UniqueFd fd(retryOnInterrupt(
            [&] { return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }));
        if (fd.valid()) return std::pair(std::move(fd), std::move(path));
        if (errno != EEXIST) return causeError(errno);
    }
    return causeError(EEXIST);
}

// The copy made in `folder`: written, flushed and its name made to last, or removed again.
FileResult<std::pair<UniqueFd, std::string>> copyInto(const std::string& folder, int reader,
                                                      off_t length) {
    auto created = createPrivate(folder);
    if (!created) return created;
    auto& [fd, path] = created.value();
    FileStatus copied = copyBytes(reader, fd.get(), length);
    if (copied && ::fsync(fd.get()) != 0) copied = causeError(errno);
    const UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (copied && folderFd.valid()) copied = syncFolder(folderFd.get());
    if (!copied) {
        ::unlink(path.c_str());
        return copied.failure();
    }
    return created;
}

}  // namespace

KeptCopy::KeptCopy(UniqueFd fd, std::string path, off_t length)
    : fd_(std::move(fd)), path_(std::move(path)), length_(length) {}

FileResult<KeptCopy> KeptCopy::keep(int file, off_t length, const std::string& folder) {
    // A descriptor of its own to read from: the file was opened for writing only.
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    const UniqueFd reader(
        retryOnInterrupt([&] { return ::open(self.c_str(), O_RDONLY | O_CLOEXEC); }));
    if (!reader.valid()) return causeError(errno);
    auto beside = copyInto(folder, reader.get(), length);
    if (beside) {
        return KeptCopy(std::move(beside.value().first), std::move(beside.value().second), length);
    }
    const std::optional<std::string> state = privateStateFolder();
    if (!state) return beside.failure();
    auto stateCopy = copyInto(*state, reader.get(), length);
    if (!stateCopy) return beside.failure();
    return KeptCopy(std::move(stateCopy.value().first), std::move(stateCopy.value().second),
                    length);
}

FileStatus KeptCopy::restore(int file) const {
    if (::lseek(file, 0, SEEK_SET) != 0) return causeError(errno);
    if (FileStatus copied = copyBytes(fd_.get(), file, length_); !copied) return copied;
    if (retryOnInterrupt([&] { return ::ftruncate(file, length_); }) != 0) {
        return causeError(errno);
    }
    if (::fsync(file) != 0) return causeError(errno);
    return success();
}

void KeptCopy::discard() { ::unlink(path_.c_str()); }

}  // namespace fk
