#include "core/bridge/saved_file_name.hpp"

#include <algorithm>
#include <cctype>

namespace fk {
namespace {

bool endsWithExtension(const std::string& path, const std::string& extension) {
    const std::string suffix = "." + extension;
    if (path.size() <= suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(), [](char wanted, char given) {
        return std::tolower(static_cast<unsigned char>(wanted)) ==
               std::tolower(static_cast<unsigned char>(given));
    });
}

}  // namespace

std::string savedFileName(const std::string& chosen, const std::vector<FileFilter>& filters) {
    if (filters.empty() || filters.front().extensions.empty()) return chosen;
    const std::vector<std::string>& extensions = filters.front().extensions;
    const bool hasOne =
        std::any_of(extensions.begin(), extensions.end(),
                    [&](const std::string& ext) { return endsWithExtension(chosen, ext); });
    return hasOne ? chosen : chosen + "." + extensions.front();
}

}  // namespace fk
