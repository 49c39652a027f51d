#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_error.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {

// The largest recovery copy that is kept: as large as the largest mod file that is read.
inline constexpr std::size_t kMaxRecoveryBytes = std::size_t{256} << 20;

// A copy offered for restoring: its id (never a path) and its text as the page wrote it.
struct RecoveredCopy {
    std::string id;
    std::string content;
    bool operator==(const RecoveredCopy&) const = default;
};

// The recovery copies in one folder: this program's own copy of the unsaved mod, "<id>.json",
// written through the same safe replace as saves, and the copies that programs which did not end
// cleanly left there. Each copy belongs to the program that holds the flock on "<id>.lock"; a
// copy offered here is held by this program until the user answers, so two programs never
// offer or take the same copy. A folder that is missing, unwritable or full only makes
// recovery unavailable. Safe to share between threads.
class RecoveryCopies {
  public:
    // `folder` may be empty (no place for copies); `log` takes one line per skipped file.
    RecoveryCopies(std::string folder, std::ostream& log);
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    // Replaces this program's copy with `content`.
    FileStatus write(std::string_view content);
    // Removes this program's copy, if any.
    void remove();
    // The copies left by programs that ended, and this program's own, which is then kept apart
    // from the copies written later (the page restarted and offers it); a file that cannot be
    // read or is no copy of this program's is skipped with one line on the log and left in place.
    std::vector<RecoveredCopy> offered();
    // Makes an offered copy this program's own, in place of any it had.
    FileStatus restore(std::string_view id);
    // Removes an offered copy.
    FileStatus discard(std::string_view id);
    // Whether this program has a copy of its own or holds an offered one.
    bool keepsCopies() const;
    // The user dropped the unsaved changes as the program ends: removes its copy; later writes
    // are refused.
    void endCleanly();

  private:
    struct Own {
        std::string id;
        UniqueFd lock;
    };
    std::string pathOf(std::string_view id, std::string_view extension) const;
    FileStatus ensureOwn();
    void setOwnCopyApart();
    std::optional<RecoveredCopy> offer(const std::string& id);
    void removeStaleLock(const std::string& id);
    void forget(std::string id);

    const std::string folder_;
    std::ostream& log_;
    mutable std::mutex mutex_;
    std::optional<Own> own_;
    std::map<std::string, UniqueFd, std::less<>> held_;  // offered copies of ended programs
    bool ended_ = false;
};

}  // namespace fk
