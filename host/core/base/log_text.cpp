#include "core/base/log_text.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/utf8.hpp"

namespace fk {
namespace {

// The format characters (general category Cf) of Unicode 15, as ranges: invisible, yet they
// reorder, hide or join the text around them.
constexpr std::pair<char32_t, char32_t> kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool isEscaped(char32_t c) {
    if (c >= 0x80 && c <= 0x9F) return true;  // the C1 controls
    return std::any_of(std::begin(kFormatCharacters), std::end(kFormatCharacters),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

void appendHexEscape(std::string& out, char32_t value, const char* prefix, int digits) {
    constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

void appendAscii(std::string& out, char c) {
    if (c == '\n') {
        out += "\\n";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\t') {
        out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        appendHexEscape(out, static_cast<unsigned char>(c), "\\x", 2);
    } else {
        out += c;
    }
}

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            appendAscii(out, text[i++]);
            continue;
        }
        const std::optional<DecodedCharacter> decoded = decodeUtf8At(text, i);
        if (!decoded) {
            out += text[i++];  // ill-formed bytes pass as they are
            continue;
        }
        if (!isEscaped(decoded->value)) {
            out.append(text.substr(i, decoded->length));
        } else if (decoded->value <= 0xFFFF) {
            appendHexEscape(out, decoded->value, "\\u", 4);
        } else {
            appendHexEscape(out, decoded->value, "\\U", 8);
        }
        i += decoded->length;
    }
    return out;
}

}  // namespace fk
