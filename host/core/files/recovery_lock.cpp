#include "core/files/recovery_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "core/files/retry.hpp"

namespace fk {

std::optional<UniqueFd> takeRecoveryLock(const std::string& lockPath, bool fresh) {
    const int create = O_CREAT | (fresh ? O_EXCL : 0);
    UniqueFd lock(::open(lockPath.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | create, 0600));
    if (!lock.valid()) return std::nullopt;
    if (retryOnInterrupt([&] { return ::flock(lock.get(), LOCK_EX | LOCK_NB); }) != 0) {
        return std::nullopt;
    }
    // The holder removes the file before letting go of it: a lock taken on a file that has lost
    // its name meanwhile guards nothing.
    struct stat held, named;
    if (::fstat(lock.get(), &held) != 0 || ::lstat(lockPath.c_str(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
        return std::nullopt;
    }
    return lock;
}

}  // namespace fk
