#pragma once

#include <string>
#include <string_view>

namespace fk {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced by U+FFFD, one per maximal invalid part.
std::string toUtf8Lossy(std::string_view bytes);

}  // namespace fk
