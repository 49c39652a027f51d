/*
 * Appends the first filter's first extension when the chosen name has none of that filter's
 * extensions: with extensions {"json", "txt"}, "mod" becomes "mod.json", while "mod.txt" stays.
 */
#include "core/bridge/saved_file_name.hpp"

#include <algorithm>

#include "core/base/file_extension.hpp"

namespace fk {

std::string savedFileName(const std::string& chosen, const std::vector<FileFilter>& filters) {
    if (filters.empty() || filters.front().extensions.empty()) return chosen;
    const std::vector<std::string>& extensions = filters.front().extensions;
    const bool hasOne = std::any_of(extensions.begin(), extensions.end(),
                                    [&](const std::string& ext) { return hasExtension(chosen, ext); });
    return hasOne ? chosen : chosen + "." + extensions.front();
}

}  // namespace fk
