#include "core/files/file_access.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/base/utf8.hpp"

namespace fk {
namespace {

// The named parts of a path: empty parts (repeated separators) and "." left out.
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view part = path.substr(0, end);
        if (!part.empty() && part != ".") parts.push_back(part);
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

}  // namespace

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
    std::string normalized = normalizeComponents(chosenPath);
    std::optional<std::string> canonical = canonicalIfExists(chosenPath);
    {
        std::lock_guard lock(mutex_);
        allowed_.insert(std::move(normalized));
        if (canonical) allowed_.insert(std::move(*canonical));
    }
    if (!isValidUtf8(chosenPath)) return Error{"path contains invalid UTF-8 characters"};
    return success();
}

Status FileAccessList::check(const std::string& path) const {
    const std::string key = canonicalIfExists(path).value_or(normalizeComponents(path));
    std::lock_guard lock(mutex_);
    if (allowed_.contains(key)) return success();
    return Error{"path not allowed on the configured scope: " + path};
}

}  // namespace fk
