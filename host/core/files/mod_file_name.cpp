/*
 * Resolves the path, links included, and keeps it only when the resolved name, not the given one,
 * has the mod extension.
 */
#include "core/files/mod_file_name.hpp"

#include <filesystem>

#include "core/base/file_extension.hpp"

namespace fk {

std::optional<std::string> canonicalModFile(const std::string& path) {
    std::error_code error;
    std::string canonical = std::filesystem::canonical(path, error).native();
    if (error || !hasExtension(canonical, "fkmod")) return std::nullopt;
    return canonical;
}

}  // namespace fk
