#include "core/files/mod_file_name.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace fk {
namespace {

bool hasModExtension(const std::string& path) {
    constexpr std::string_view kExtension = ".fkmod";
    if (path.size() < kExtension.size()) return false;
    return std::equal(kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
                      [](char wanted, char given) {
                          return wanted == std::tolower(static_cast<unsigned char>(given));
                      });
}

}  // namespace

std::optional<std::string> canonicalModFile(const std::string& path) {
    std::error_code error;
    std::string canonical = std::filesystem::canonical(path, error).native();
    if (error || !hasModExtension(canonical)) return std::nullopt;
    return canonical;
}

}  // namespace fk
