/*
 * Reads and copies a file's extended attributes through its descriptor. readSized wraps the
 * ask-size-then-fill calls, namesOf splits the list of names, attributesOf reads each value, and
 * copyAttributes first removes names the source lacks, then sets each wanted value.
 */
#include "core/files/file_attributes.hpp"

#include <sys/xattr.h>

#include <cerrno>
#include <vector>

namespace fk {
namespace {

// Reads into a buffer sized by a first call that asks for the size; the size may grow meanwhile.
template <typename Read>
std::optional<std::string> readSized(Read read) {
    for (;;) {
        // A null buffer with size zero asks only for the size needed.
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string buffer(static_cast<std::size_t>(size), '\0');
        // An empty value needs no second call.
        const ssize_t filled = size == 0 ? 0 : read(buffer.data(), buffer.size());
        if (filled >= 0) {
            buffer.resize(static_cast<std::size_t>(filled));
            return buffer;
        }
        // ERANGE means the value grew since its size was asked; the loop asks again.
        if (errno != ERANGE) return std::nullopt;
    }
}

std::optional<std::vector<std::string>> namesOf(int fd) {
    std::optional<std::string> list =
        readSized([fd](char* into, std::size_t size) { return ::flistxattr(fd, into, size); });
    if (!list) {
        // A file system without extended attributes counts as holding none rather than failing.
        if (errno == ENOTSUP) return std::vector<std::string>{};
        return std::nullopt;
    }
    std::vector<std::string> names;
    // Each name ends with a NUL: for "a\0bc\0" the names start at 0 and 2, and find moves past
    // each terminator.
    for (std::size_t at = 0; at < list->size(); at = list->find('\0', at) + 1) {
        names.emplace_back(list->c_str() + at);
    }
    return names;
}

}  // namespace

std::optional<FileAttributes> attributesOf(int fd) {
    const std::optional<std::vector<std::string>> names = namesOf(fd);
    if (!names) return std::nullopt;
    FileAttributes attributes;
    for (const std::string& name : *names) {
        std::optional<std::string> value = readSized([&](char* into, std::size_t size) {
            return ::fgetxattr(fd, name.c_str(), into, size);
        });
        if (!value) return std::nullopt;
        attributes.emplace(name, std::move(*value));
    }
    return attributes;
}

bool copyAttributes(int from, int to) {
    const std::optional<FileAttributes> wanted = attributesOf(from);
    const std::optional<FileAttributes> present = attributesOf(to);
    if (!wanted || !present) return false;
    for (const auto& [name, value] : *present) {
        // Removing first clears what the target holds beyond the source, such as an ACL it
        // inherited.
        if (!wanted->contains(name) && ::fremovexattr(to, name.c_str()) != 0) return false;
    }
    for (const auto& [name, value] : *wanted) {
        const auto held = present->find(name);
        if (name.starts_with("security.") && held != present->end() && held->second == value) {
            continue;
        }
        if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
    }
    return true;
}

}  // namespace fk
