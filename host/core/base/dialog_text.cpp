#include "core/base/dialog_text.hpp"

#include <vector>

#include "core/base/utf8.hpp"

namespace fk {
namespace {

constexpr std::size_t kLongestName = 60;
constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kFirstStrongIsolate = U'\u2068';
constexpr char32_t kPopDirectionalIsolate = U'\u2069';

// Characters that would break a line, steer the terminal or the toolkit, or end the isolate
// around the name early (an isolate of the name's own would take the closing U+2069 for itself).
bool breaksOut(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u2028' || c == U'\u2029' ||
           (c >= U'\u2066' && c <= U'\u2069');
}

}  // namespace

std::string dialogName(std::string_view name) {
    const std::string text = toUtf8Lossy(name);
    std::vector<char32_t> shown;
    for (std::size_t pos = 0; pos < text.size() && shown.size() <= kLongestName;) {
        const DecodedCharacter c = decodeUtf8At(text, pos).value();
        shown.push_back(breaksOut(c.value) ? U' ' : c.value);
        pos += c.length;
    }
    if (shown.size() > kLongestName) {
        shown.resize(kLongestName - 1);
        shown.push_back(kEllipsis);
    }
    std::string isolated;
    appendUtf8(isolated, kFirstStrongIsolate);
    for (char32_t c : shown) appendUtf8(isolated, c);
    appendUtf8(isolated, kPopDirectionalIsolate);
    return isolated;
}

}  // namespace fk
