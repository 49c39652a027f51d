#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fk {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced by U+FFFD, one per maximal invalid part.
std::string toUtf8Lossy(std::string_view bytes);

// One character of UTF-8 text: its code point and how many bytes it takes.
struct DecodedCharacter {
    char32_t value;
    std::size_t length;
};

// The character whose sequence starts at `pos`; nothing when the bytes there are ill-formed.
std::optional<DecodedCharacter> decodeUtf8At(std::string_view bytes, std::size_t pos);

// Appends a code point (a Unicode scalar value) as UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace fk
