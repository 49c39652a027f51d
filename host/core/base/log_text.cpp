#include "core/base/log_text.hpp"

namespace fk {
namespace {

void appendHexEscape(std::string& out, unsigned value, const char* prefix, int digits) {
    constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    // Writes `digits` hex digits, most significant first: 0x1B with 2 digits gives "1b", 0x85 with
    // 4 gives "0085".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            appendHexEscape(out, c, "\\x", 2);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // A C1 control in UTF-8: its two bytes become one escape.
            appendHexEscape(out, static_cast<unsigned char>(text[++i]), "\\u", 4);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace fk
