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

std::string hiddenName() {
    std::random_device entropy;
    char name[24];
    std::snprintf(name, sizeof name, ".fk-save-%08x", static_cast<unsigned>(entropy()));
    return name;
}

// Gives the nameless file behind `fd` the name `name` in the open `folder`.
FileStatus linkNameless(int fd, int folder, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return success();
    }
    const int viaProc = errno;
    if (viaProc == EEXIST) return causeError(viaProc);
    // Without /proc only this form remains, and only for a process that may search any folder.
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return success();
    return causeError(viaProc);
}

// A descriptor of the folder of the temporary file's own, however long the caller keeps its.
FileResult<UniqueFd> duplicate(int folder) {
    UniqueFd copy(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!copy.valid()) return causeError(errno);
    return copy;
}

constexpr int kNameAttempts = 100;

}  // namespace

SaveTemporary::SaveTemporary(UniqueFd folder, std::string folderPath, UniqueFd fd, std::string name)
    : folder_(std::move(folder)),
      folderPath_(std::move(folderPath)),
      fd_(std::move(fd)),
      name_(std::move(name)) {}

SaveTemporary::SaveTemporary(SaveTemporary&& other) noexcept
    : folder_(std::move(other.folder_)),
      folderPath_(std::move(other.folderPath_)),
      fd_(std::move(other.fd_)),
      name_(std::exchange(other.name_, {})) {}

SaveTemporary::~SaveTemporary() {
    if (name_.empty()) return;
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    // The exit may have removed it already.
    if (registry.paths.erase(pathOf(name_)) > 0) ::unlinkat(folder_.get(), name_.c_str(), 0);
}

FileResult<SaveTemporary> SaveTemporary::create(int folder, const std::string& folderPath) {
    auto nameless = createNameless(folder, folderPath);
    if (nameless) return nameless;
    return createNamed(folder, folderPath);
}

FileResult<SaveTemporary> SaveTemporary::createNameless(int folder, const std::string& folderPath) {
    FileResult<UniqueFd> own = duplicate(folder);
    if (!own) return own.failure();
    UniqueFd fd(retryOnInterrupt(
        [&] { return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); }));
    if (!fd.valid()) return causeError(errno);
    live();  // the exit's clean-up is in place before the file can be given a name
    return SaveTemporary(std::move(own).value(), folderPath, std::move(fd), {});
}

FileResult<SaveTemporary> SaveTemporary::createNamed(int folder, const std::string& folderPath) {
    FileResult<UniqueFd> own = duplicate(folder);
    if (!own) return own.failure();
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    if (registry.ending) return causeError(kProgramEnding);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = hiddenName();
        UniqueFd fd(retryOnInterrupt([&] {
            return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }));
        if (fd.valid()) {
            registry.paths.insert(folderPath + "/" + name);
            return SaveTemporary(std::move(own).value(), folderPath, std::move(fd),
                                 std::move(name));
        }
        if (errno != EEXIST) return causeError(errno);
    }
    return causeError(EEXIST);
}

FileStatus SaveTemporary::giveName() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = hiddenName();
        FileStatus linked = linkNameless(fd_.get(), folder_.get(), name);
        if (linked) {
            live().paths.insert(pathOf(name));
            name_ = std::move(name);
            return linked;
        }
        if (linked.failure().errnum != EEXIST) return linked;
    }
    return causeError(EEXIST);
}

FileStatus SaveTemporary::replace(const std::string& name) { return moveTo(name, 0); }

FileStatus SaveTemporary::place(const std::string& name) { return moveTo(name, RENAME_NOREPLACE); }

FileStatus SaveTemporary::moveTo(const std::string& name, unsigned flags) {
    LiveTemporaries& registry = live();
    const std::lock_guard hold(registry.lock);
    if (registry.ending) return causeError(kProgramEnding);
    if (name_.empty()) {
        if (FileStatus named = giveName(); !named) return named;
    }
    // On failure the name stays registered and goes with this object.
    if (::renameat2(folder_.get(), name_.c_str(), folder_.get(), name.c_str(), flags) != 0) {
        return causeError(errno);
    }
    registry.paths.erase(pathOf(name_));
    name_.clear();
    return success();
}

}  // namespace fk
