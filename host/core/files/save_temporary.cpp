#include "core/files/save_temporary.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include "core/files/retry.hpp"

namespace fk {
namespace {

// The hidden names that exist right now, so that the exit can remove them. A name is given,
// renamed and removed under the lock, so none escapes an exit that runs while workers save.
struct LiveTemporaries {
    std::mutex lock;
    std::set<std::string> paths;
    bool ending = false;
};

void removeAllAtExit();

LiveTemporaries& live() {
    // Never destroyed: workers may still be saving while the program's static objects go away.
    static LiveTemporaries* const registry = [] {
        auto* created = new LiveTemporaries;
        std::atexit(removeAllAtExit);
        return created;
    }();
    return *registry;
}

void removeAllAtExit() {
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    registry.ending = true;
    for (const std::string& path : registry.paths) ::unlink(path.c_str());
    registry.paths.clear();
}

std::string hiddenPath(const std::string& folder) {
    std::random_device entropy;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(entropy()));
    return folder + "/.fk-save-" + suffix;
}

// Gives the nameless file behind `fd` the name `path`.
FileStatus linkNameless(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return success();
    }
    const int viaProc = errno;
    if (viaProc == EEXIST) return causeError(viaProc);
    // Without /proc only this form remains, and only for a process that may search any folder.
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return success();
    return causeError(viaProc);
}

constexpr int kNameAttempts = 100;

}  // namespace

SaveTemporary::SaveTemporary(std::string folder, UniqueFd fd, std::string path)
    : folder_(std::move(folder)), fd_(std::move(fd)), path_(std::move(path)) {}

SaveTemporary::SaveTemporary(SaveTemporary&& other) noexcept
    : folder_(std::move(other.folder_)),
      fd_(std::move(other.fd_)),
      path_(std::exchange(other.path_, {})) {}

SaveTemporary::~SaveTemporary() {
    if (path_.empty()) return;
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    // The exit may have removed it already.
    if (registry.paths.erase(path_) > 0) ::unlink(path_.c_str());
}

FileResult<SaveTemporary> SaveTemporary::create(const std::string& folder) {
    auto nameless = createNameless(folder);
    if (nameless) return nameless;
    return createNamed(folder);
}

FileResult<SaveTemporary> SaveTemporary::createNameless(const std::string& folder) {
    UniqueFd fd(retryOnInterrupt(
        [&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); }));
    if (!fd.valid()) return causeError(errno);
    live();  // the exit's clean-up is in place before the file can be given a name
    return SaveTemporary(folder, std::move(fd), {});
}

FileResult<SaveTemporary> SaveTemporary::createNamed(const std::string& folder) {
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    if (registry.ending) return causeError(kProgramEnding);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = hiddenPath(folder);
        UniqueFd fd(retryOnInterrupt(
            [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }));
        if (fd.valid()) {
            registry.paths.insert(path);
            return SaveTemporary(folder, std::move(fd), std::move(path));
        }
        if (errno != EEXIST) return causeError(errno);
    }
    return causeError(EEXIST);
}

FileStatus SaveTemporary::giveName() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = hiddenPath(folder_);
        FileStatus linked = linkNameless(fd_.get(), path);
        if (linked) {
            live().paths.insert(path);
            path_ = std::move(path);
            return linked;
        }
        if (linked.failure().errnum != EEXIST) return linked;
    }
    return causeError(EEXIST);
}

FileStatus SaveTemporary::replace(const std::string& target) {
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    if (registry.ending) return causeError(kProgramEnding);
    if (path_.empty()) {
        if (FileStatus named = giveName(); !named) return named;
    }
    // On failure the name stays registered and goes with this object.
    if (::rename(path_.c_str(), target.c_str()) != 0) return causeError(errno);
    registry.paths.erase(path_);
    path_.clear();
    return success();
}

}  // namespace fk
