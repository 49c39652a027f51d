#include "core/files/recovery_copies.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>

#include "core/base/log_text.hpp"
#include "core/files/file_ops.hpp"
#include "core/files/recovery_copy_check.hpp"
#include "core/files/recovery_folder.hpp"
#include "core/files/recovery_lock.hpp"

namespace fk {
namespace {

constexpr std::size_t kIdLength = 16;
constexpr std::string_view kCopy = ".json";
constexpr std::string_view kLock = ".lock";
// Temporaries of a save in progress (core/save_temporary.cpp): not ours to look at.
constexpr std::string_view kSaveTemporary = ".fk-save-";

std::string randomId() {
    std::random_device entropy;
    char id[kIdLength + 1];
    std::snprintf(id, sizeof id, "%08x%08x", static_cast<unsigned>(entropy()),
                  static_cast<unsigned>(entropy()));
    return id;
}

bool isId(std::string_view text) {
    return text.size() == kIdLength &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A refusal in words of our own, about no file in particular.
FileError refusal(std::string cause) { return FileError{0, {}, std::move(cause)}; }

FileError notOffered(std::string_view id) {
    return refusal("no recovery copy " + std::string(id) + " is offered");
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// The copies and the locks in the folder, by id; anything else but a save's temporary is told.
struct FolderNames {
    std::set<std::string> copies;
    std::set<std::string> locks;
    std::vector<std::string> foreign;
};

FolderNames namesIn(const std::string& folder) {
    FolderNames names;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename().native();
        const std::string_view id = std::string_view(name).substr(0, kIdLength);
        const std::string_view extension = std::string_view(name).substr(id.size());
        if (name.starts_with(kSaveTemporary)) continue;
        if (isId(id) && extension == kCopy) {
            names.copies.emplace(id);
        } else if (isId(id) && extension == kLock) {
            names.locks.emplace(id);
        } else {
            names.foreign.push_back(entry.path().native());
        }
    }
    return names;
}

}  // namespace

RecoveryCopies::RecoveryCopies(std::string folder, std::ostream& log)
    : folder_(std::move(folder)), log_(log) {}

std::string RecoveryCopies::pathOf(std::string_view id, std::string_view extension) const {
    return folder_ + "/" + std::string(id) + std::string(extension);
}

FileStatus RecoveryCopies::write(std::string_view content) {
    if (content.size() > kMaxRecoveryBytes) {
        return refusal("the recovery copy is larger than " +
                       std::to_string(kMaxRecoveryBytes >> 20) + " MiB");
    }
    const std::lock_guard hold(mutex_);
    if (ended_) return refusal("the program is ending");
    if (FileStatus ready = ensureOwn(); !ready) return ready;
    const std::string path = pathOf(own_->id, kCopy);
    // Made private before the first write: the safe replace keeps the mode it finds.
    UniqueFd created(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!created.valid() && errno != EEXIST) return pathError(path, errno);
    FileStatus written = writeFileBytes(path, content);
    // An empty file would only be skipped as cut off at the next start.
    if (!written && created.valid()) ::unlink(path.c_str());
    return written;
}

void RecoveryCopies::remove() {
    const std::lock_guard hold(mutex_);
    if (own_) ::unlink(pathOf(own_->id, kCopy).c_str());
}

std::vector<RecoveredCopy> RecoveryCopies::offered() {
    const std::lock_guard hold(mutex_);
    std::vector<RecoveredCopy> copies;
    if (folder_.empty()) return copies;
    setOwnCopyApart();
    const FolderNames names = namesIn(folder_);
    for (const std::string& path : names.foreign) {
        log_ << "skipped " << escapeControlCharacters(path) << ": not a recovery copy" << std::endl;
    }
    for (const std::string& id : names.copies) {
        if (std::optional<RecoveredCopy> copy = offer(id)) copies.push_back(std::move(*copy));
    }
    for (const std::string& id : names.locks) {
        if (!names.copies.contains(id)) removeStaleLock(id);
    }
    return copies;
}

// Under an id of its own, held as a left copy is, until the user answers.
void RecoveryCopies::setOwnCopyApart() {
    if (!own_ || !exists(pathOf(own_->id, kCopy))) return;
    const std::string id = randomId();
    std::optional<UniqueFd> lock = takeRecoveryLock(pathOf(id, kLock), true);
    if (!lock) return;
    if (::rename(pathOf(own_->id, kCopy).c_str(), pathOf(id, kCopy).c_str()) != 0) {
        ::unlink(pathOf(id, kLock).c_str());
        return;
    }
    held_.emplace(id, std::move(*lock));
}

// The copy when it can be offered: one this program holds, or one whose program has ended,
// which this program then holds.
std::optional<RecoveredCopy> RecoveryCopies::offer(const std::string& id) {
    if (own_ && own_->id == id) return std::nullopt;  // a copy written since the offer
    std::optional<UniqueFd> lock;
    if (!held_.contains(id)) {
        lock = takeRecoveryLock(pathOf(id, kLock), false);
        if (!lock) return std::nullopt;                       // its program runs
        if (!exists(pathOf(id, kCopy))) return std::nullopt;  // discarded meanwhile
    }
    const std::string path = pathOf(id, kCopy);
    FileResult<std::string> text = readFileText(path);
    std::optional<std::string> refused =
        text ? refuseRecoveryCopy(text.value()) : std::optional(text.failure().text());
    if (refused) {
        if (!refused->starts_with("path: ")) refused = "path: " + path + ": " + *refused;
        log_ << "skipped a recovery copy: " << escapeControlCharacters(*refused) << std::endl;
        return std::nullopt;
    }
    if (lock) held_.emplace(id, std::move(*lock));
    return RecoveredCopy{id, std::move(text).value()};
}

// A lock without a copy stays when its program ends with nothing to keep.
void RecoveryCopies::removeStaleLock(const std::string& id) {
    if (own_ && own_->id == id) return;
    if (held_.contains(id)) return;
    if (takeRecoveryLock(pathOf(id, kLock), false)) ::unlink(pathOf(id, kLock).c_str());
}

FileStatus RecoveryCopies::restore(std::string_view id) {
    const std::lock_guard hold(mutex_);
    const auto held = held_.find(id);
    if (held == held_.end()) return notOffered(id);
    if (ended_) return refusal("the program is ending");
    if (FileStatus ready = ensureOwn(); !ready) return ready;
    if (::rename(pathOf(id, kCopy).c_str(), pathOf(own_->id, kCopy).c_str()) != 0) {
        return causeError(errno);
    }
    forget(held->first);
    return success();
}

FileStatus RecoveryCopies::discard(std::string_view id) {
    const std::lock_guard hold(mutex_);
    const auto held = held_.find(id);
    if (held == held_.end()) return notOffered(id);
    ::unlink(pathOf(id, kCopy).c_str());
    forget(held->first);
    return success();
}

bool RecoveryCopies::keepsCopies() const {
    const std::lock_guard hold(mutex_);
    return !held_.empty() || (own_ && exists(pathOf(own_->id, kCopy)));
}

void RecoveryCopies::endCleanly() {
    const std::lock_guard hold(mutex_);
    ended_ = true;
    if (own_) {
        ::unlink(pathOf(own_->id, kCopy).c_str());
        ::unlink(pathOf(own_->id, kLock).c_str());
        own_.reset();
    }
    held_.clear();  // the offers not answered stay for the next start
}

// The lock goes last, with its name first: whoever takes it then finds the copy gone.
void RecoveryCopies::forget(std::string id) {
    ::unlink(pathOf(id, kLock).c_str());
    held_.erase(id);
}

FileStatus RecoveryCopies::ensureOwn() {
    if (own_) return success();
    if (folder_.empty()) return refusal("there is no folder for recovery copies");
    if (const int errnum = makePrivateFolder(folder_)) return pathError(folder_, errnum);
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string id = randomId();
        if (std::optional<UniqueFd> lock = takeRecoveryLock(pathOf(id, kLock), true)) {
            own_ = Own{std::move(id), std::move(*lock)};
            return success();
        }
        if (errno != EEXIST) return pathError(pathOf(id, kLock), errno);
    }
    return pathError(folder_, EEXIST);
}

}  // namespace fk
