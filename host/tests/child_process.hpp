#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace fk {

// How a child made by runInChild ends once it has reported.
enum class ChildEnd {
    immediately,  // _exit: nothing of the test program's own exit runs twice
    byExit,       // std::exit: the program's exit handlers run, as when the window closes
};

// Runs `body` in a forked child and returns the text it returned, so that it may change its
// user, mounts or exit without touching the test process.
inline std::string runInChild(const std::function<std::string()>& body,
                              ChildEnd end = ChildEnd::immediately) {
    int channel[2];
    if (::pipe(channel) != 0) return "pipe failed";
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return "fork failed";
    }
    if (child == 0) {
        ::close(channel[0]);
        const std::string output = body();
        const bool written =
            ::write(channel[1], output.data(), output.size()) == ssize_t(output.size());
        ::close(channel[1]);
        if (end == ChildEnd::byExit) std::exit(written ? 0 : 1);
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed: " << output;
    return output;
}

inline bool runningAsRoot() { return ::geteuid() == 0; }

// Becomes "nobody" when running as root (an ordinary user stays who it is); false on failure.
inline bool dropToNobody() {
    if (!runningAsRoot()) return true;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

// Runs `body` without root's right to ignore permissions: as "nobody" when the tests run as
// root, else as the user running them.
inline std::string runUnprivileged(const std::function<std::string()>& body) {
    return runInChild(
        [&] { return dropToNobody() ? body() : std::string("cannot become nobody"); });
}

// The answer of a child that could not set up what its test needs; the test is then skipped.
inline const std::string kSkipMark = "skip: ";
inline bool isSkip(const std::string& output) { return output.starts_with(kSkipMark); }

inline bool writeText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    if (fd >= 0) ::close(fd);
    return written;
}

// Becomes root of a new user namespace, mapped to the calling user: allowed to mount, with no
// more rights over the files outside than the user has.
inline bool enterOwnUserNamespace() {
    const std::string user = std::to_string(::geteuid()), group = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           writeText("/proc/self/setgroups", "deny") &&
           writeText("/proc/self/uid_map", "0 " + user + " 1") &&
           writeText("/proc/self/gid_map", "0 " + group + " 1");
}

// Runs `body` with a mount table of its own, so that whatever it mounts vanishes with it: as
// root, or else as the root of a user namespace of its own. Reports a skip where the kernel
// allows neither.
inline std::string runWithOwnMounts(const std::function<std::string()>& body) {
    return runInChild([&] {
        const bool ownTable =
            runningAsRoot() ? ::unshare(CLONE_NEWNS) == 0 : enterOwnUserNamespace();
        if (!ownTable || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return kSkipMark + "no mount table of our own: " + std::strerror(errno);
        }
        return body();
    });
}

}  // namespace fk
