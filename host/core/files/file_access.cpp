/*
 * Keeps the set of paths the user chose and what each one grants. add records a ChosenFile, built
 * by chooseFile, under the normalised path and, when a file exists there, under its canonical form
 * too; check looks a request's path up by the same two keys; saved moves every entry with the same
 * folder and name onto the file a save left there. One mutex guards the map, while path resolution
 * runs before the lock is taken.
 */
#include "core/files/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/base/utf8.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {
namespace {

// The named parts of a path: empty parts (repeated separators) and "." left out.
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        // find gives npos when no separator remains, so min makes the last part run to the end of
        // the path.
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view part = path.substr(0, end);
        if (!part.empty() && part != ".") parts.push_back(part);
        // Drops the part and its separator, kept in range for the last part; "a//./b" yields a and
        // b, with the empty part and "." skipped.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return parts;
}

// The canonical form (absolute, links resolved) when a file exists at the path.
std::optional<std::string> canonicalIfExists(const std::string& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(path, error);
    if (error) return std::nullopt;
    return canonical.native();
}

// The path with links resolved as far as files exist, else as given.
std::filesystem::path located(const std::string& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) return std::filesystem::path(path);
    return resolved;
}

}  // namespace

ChosenFile chooseFile(const std::string& path) {
    // Normalising first keeps "." and repeated separators out of the folder and the name;
    // weakly_canonical then resolves links as far as the path exists, the last name included.
    const std::filesystem::path where = located(normalizeComponents(path));
    // A bare name with no parent is taken to lie in the current folder.
    const std::filesystem::path folderPath = where.has_parent_path() ? where.parent_path() : ".";
    ChosenFile chosen{folderPath.native(), std::nullopt, where.filename().native(), std::nullopt};
    const UniqueFd folder(::open(chosen.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat info;
    // A folder that cannot be opened leaves folderId empty, so the choice grants nothing.
    if (!folder.valid() || ::fstat(folder.get(), &info) != 0) return chosen;
    chosen.folderId = idOf(info);
    // A link left here (one naming nothing) grants nothing but its free name.
    const bool found =
        ::fstatat(folder.get(), chosen.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (found && !S_ISLNK(info.st_mode)) chosen.file = idOf(info);
    return chosen;
}

Status refuseParentTraversal(std::string_view path) {
    for (std::string_view part : components(path)) {
        if (part == "..") {
            return Error{"cannot traverse directory, rewrite the path without the use of `../`"};
        }
    }
    return success();
}

std::string normalizeComponents(std::string_view path) {
    const bool absolute = path.starts_with('/');
    std::string normalized;
    for (std::string_view part : components(path)) {
        if (absolute || !normalized.empty()) normalized += '/';
        normalized += part;
    }
    if (normalized.empty()) return absolute ? "/" : ".";
    return normalized;
}

Status FileAccessList::add(const std::string& chosenPath) {
    const ChosenFile chosen = chooseFile(chosenPath);
    std::optional<std::string> canonical = canonicalIfExists(chosenPath);
    {
        std::lock_guard lock(mutex_);
        // insert_or_assign replaces an earlier entry, so choosing a path again grants what is
        // there now.
        allowed_.insert_or_assign(normalizeComponents(chosenPath), chosen);
        if (canonical) allowed_.insert_or_assign(std::move(*canonical), chosen);
    }
    if (!isValidUtf8(chosenPath)) return Error{"path contains invalid UTF-8 characters"};
    return success();
}

Result<ChosenFile> FileAccessList::check(const std::string& path) const {
    const std::string normalized = normalizeComponents(path);
    // Resolved before the lock, so the file system is not touched while the mutex is held.
    const std::optional<std::string> canonical = canonicalIfExists(path);
    std::lock_guard lock(mutex_);
    auto entry = allowed_.find(normalized);
    // The literal path is tried first; the canonical form serves a path that was not itself added,
    // such as another path to a chosen file.
    if (entry == allowed_.end() && canonical) entry = allowed_.find(*canonical);
    if (entry != allowed_.end()) return entry->second;
    return notAllowed(path).asError();
}

void FileAccessList::saved(const ChosenFile& chosen, FileId now) {
    std::lock_guard lock(mutex_);
    for (auto& [path, entry] : allowed_) {
        // Both keys of one choice match here; optionals compare equal when both are empty, so
        // entries with no folder match only a chosen file with no folder.
        if (entry.folderId == chosen.folderId && entry.name == chosen.name) entry.file = now;
    }
}

}  // namespace fk
