/*
 * Replaces the C library's fsync in this executable so that a test can hold file flushes under one
 * folder until it releases them. State lives in a single function-local Gate, shared by the main
 * thread, which closes and opens the gate through the test channel, and by the threads that save
 * files, which block inside fsync. A flush that has been let through then goes on to the C
 * library's own fsync.
 */
#include "write_gate.hpp"

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>

namespace fk::e2e {
namespace {

struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    // Stored through weakly_canonical so that it compares with the resolved paths that /proc
    // reports.
    std::filesystem::path folder;  // empty while open
    int waiting = 0;
};

Gate& gate() {
    static Gate instance;
    return instance;
}

bool isUnder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // The added "/" keeps "/tmp/ab/x" from counting as under "/tmp/a".
    const std::string prefix = folder.string() + "/";
    return file.string().starts_with(prefix);
}

// The file an open descriptor names, or nothing.
std::filesystem::path fileOf(int fd) {
    std::error_code error;
    // On error the path is empty and never under the folder, so that flush is not held.
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
}

void waitAtGate(int fd) {
    Gate& held = gate();
    std::unique_lock guard(held.lock);
    if (held.folder.empty() || !isUnder(fileOf(fd), held.folder)) return;
    ++held.waiting;
    // The predicate re-checks after each wake-up, so a spurious wake-up cannot release a write
    // while the gate is still closed.
    held.opened.wait(guard, [&] { return held.folder.empty(); });
    --held.waiting;
}

}  // namespace

void closeWriteGate(const std::filesystem::path& folder) {
    const std::lock_guard guard(gate().lock);
    gate().folder = std::filesystem::weakly_canonical(folder);
}

void openWriteGate() {
    {
        const std::lock_guard guard(gate().lock);
        gate().folder.clear();
    }
    // Notifying after the lock is released lets the woken threads take it at once.
    gate().opened.notify_all();
}

int writesAtGate() {
    const std::lock_guard guard(gate().lock);
    return gate().waiting;
}

}  // namespace fk::e2e

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    // Resolved once. RTLD_NEXT skips this definition and finds the next fsync in lookup order.
    static const auto libraryFsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    fk::e2e::waitAtGate(fd);
    return libraryFsync(fd);
}
