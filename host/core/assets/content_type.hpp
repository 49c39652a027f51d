#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fk {

// The type a file's leading bytes announce, or an empty view when no signature matches.
std::string_view sniffContentType(std::span<const std::uint8_t> body);

// The type for a path's last extension; unknown extensions count as HTML.
std::string_view contentTypeForExtension(std::string_view path);

// The content type of a served body: SVG requests by extension, otherwise by signature
// first and by extension when no signature (or only plain text) matches.
std::string_view contentTypeFor(std::string_view requestedPath, std::span<const std::uint8_t> body);

}  // namespace fk
