/*
 * Compares a path's tail with an extension byte by byte and case-insensitively, after checking
 * that a dot comes right before it and something before the dot.
 */
#include "core/base/file_extension.hpp"

#include <algorithm>
#include <cctype>

namespace fk {

bool hasExtension(std::string_view path, std::string_view extension) {
    // At least one byte must precede the dot: "a.x" against "x" passes the size check, ".x" does
    // not.
    if (path.size() <= extension.size() + 1) return false;
    const std::string_view suffix = path.substr(path.size() - extension.size());
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return path[path.size() - extension.size() - 1] == '.' &&
           std::equal(suffix.begin(), suffix.end(), extension.begin(), extension.end(),
                      [&](char given, char wanted) { return lower(given) == lower(wanted); });
}

}  // namespace fk
