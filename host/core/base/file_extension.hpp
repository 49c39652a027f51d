#pragma once

#include <string_view>

namespace fk {

// Whether the path's name ends in "." and the extension (given without its dot), letters in any
// case, with something before it: "Chips.FKMOD" has the extension "fkmod", ".fkmod" alone not.
bool hasExtension(std::string_view path, std::string_view extension);

}  // namespace fk
