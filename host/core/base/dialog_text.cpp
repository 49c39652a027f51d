#include "core/base/dialog_text.hpp"

#include <vector>

#include "core/base/utf8.hpp"

namespace fk {
namespace {

constexpr std::size_t kLongestName = 60;
constexpr std::size_t kLongestTitle = 120;
constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kFirstStrongIsolate = U'\u2068';
constexpr char32_t kPopDirectionalIsolate = U'\u2069';

// Characters that would break a line, steer the terminal or the toolkit, or end the isolate
// around the name early (an isolate of the name's own would take the closing U+2069 for itself).
bool breaksOut(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u2028' || c == U'\u2029' ||
           (c >= U'\u2066' && c <= U'\u2069');
}

// Embeddings, overrides and the marks that end them: text after them would read in another order.
bool reordersText(char32_t c) { return breaksOut(c) || (c >= U'\u202A' && c <= U'\u202E'); }

// The text's characters with every one that `replaced` names as a space, and at most `longest` of
// them: a longer text keeps `longest` - 1 and "…".
std::vector<char32_t> shownCharacters(std::string_view given, std::size_t longest,
                                      bool (*replaced)(char32_t)) {
    const std::string text = toUtf8Lossy(given);
    std::vector<char32_t> shown;
    for (std::size_t pos = 0; pos < text.size() && shown.size() <= longest;) {
        const DecodedCharacter c = decodeUtf8At(text, pos).value();
        shown.push_back(replaced(c.value) ? U' ' : c.value);
        pos += c.length;
    }
    if (shown.size() > longest) {
        shown.resize(longest - 1);
        shown.push_back(kEllipsis);
    }
    return shown;
}

}  // namespace

std::string dialogName(std::string_view name) {
    std::string isolated;
    appendUtf8(isolated, kFirstStrongIsolate);
    for (char32_t c : shownCharacters(name, kLongestName, breaksOut)) appendUtf8(isolated, c);
    appendUtf8(isolated, kPopDirectionalIsolate);
    return isolated;
}

std::string windowTitle(std::string_view title) {
    std::string shown;
    for (char32_t c : shownCharacters(title, kLongestTitle, reordersText)) appendUtf8(shown, c);
    return shown;
}

}  // namespace fk
