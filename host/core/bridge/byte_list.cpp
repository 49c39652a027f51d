#include "core/bridge/byte_list.hpp"

namespace fk {
namespace {

constexpr std::string_view kContents = "contents";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the top level of a request object. It only finds where values begin and end; whether the
// text outside the byte list is valid JSON is for the parser to say.
class RequestScanner {
  public:
    explicit RequestScanner(std::string_view text) : text_(text) {}

    std::optional<SplitRequest> split() {
        if (!take('{')) return std::nullopt;
        std::size_t listBegin = 0, listEnd = 0;
        std::string bytes;
        bool found = false;
        if (take('}')) return std::nullopt;
        do {
            const std::optional<std::string_view> key = string();
            // An escaped key might spell "contents" in another way, so the parser decides.
            if (!key || key->find('\\') != std::string_view::npos || !take(':')) {
                return std::nullopt;
            }
            skipSpace();
            if (*key == kContents) {
                if (found) return std::nullopt;
                found = true;
                listBegin = pos_;
                if (!byteList(bytes)) return std::nullopt;
                listEnd = pos_;
            } else if (!skipValue()) {
                return std::nullopt;
            }
        } while (take(','));
        if (!take('}') || !found) return std::nullopt;
        skipSpace();
        if (pos_ != text_.size()) return std::nullopt;

        SplitRequest split;
        split.rest.reserve(text_.size() - (listEnd - listBegin) + 2);
        split.rest.append(text_.substr(0, listBegin)).append("[]").append(text_.substr(listEnd));
        split.bytes = std::move(bytes);
        return split;
    }

  private:
    bool atEnd() const { return pos_ >= text_.size(); }

    void skipSpace() {
        while (!atEnd() && isSpace(text_[pos_])) ++pos_;
    }

    bool take(char c) {
        skipSpace();
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // The raw characters between a string's quotes, escapes left as written.
    std::optional<std::string_view> string() {
        if (!take('"')) return std::nullopt;
        const std::size_t begin = pos_;
        if (!skipStringBody()) return std::nullopt;
        return text_.substr(begin, pos_ - 1 - begin);
    }

    // From just after an opening quote to just after the closing one.
    bool skipStringBody() {
        while (!atEnd()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            if (c == '\\') ++pos_;
        }
        return false;
    }

    // One value of any kind: a string, a nested list or object, or a bare word or number.
    bool skipValue() {
        if (atEnd()) return false;
        const char first = text_[pos_];
        if (first == '"') {
            ++pos_;
            return skipStringBody();
        }
        if (first == '[' || first == '{') {
            std::size_t depth = 0;
            while (!atEnd()) {
                const char c = text_[pos_++];
                if (c == '"') {
                    if (!skipStringBody()) return false;
                } else if (c == '[' || c == '{') {
                    ++depth;
                } else if ((c == ']' || c == '}') && --depth == 0) {
                    return true;
                }
            }
            return false;
        }
        const std::size_t begin = pos_;
        while (!atEnd() && !isSpace(text_[pos_]) && text_[pos_] != ',' && text_[pos_] != '}' &&
               text_[pos_] != ']') {
            ++pos_;
        }
        return pos_ > begin;
    }

    // "[" integers 0 to 255 separated by commas "]", written without leading zeros, signs,
    // fractions or exponents; their values are appended to `bytes`.
    bool byteList(std::string& bytes) {
        if (!take('[')) return false;
        if (take(']')) return true;
        // Every value takes at least two characters with its separator.
        bytes.reserve((text_.size() - pos_) / 2 + 1);
        const char* at = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        for (;;) {
            while (at < end && isSpace(*at)) ++at;
            const char* const digits = at;
            unsigned value = 0;
            while (at < end && isDigit(*at) && at - digits < 3) value = value * 10 + (*at++ - '0');
            const std::ptrdiff_t length = at - digits;
            if (length == 0 || value > 255 || (length > 1 && *digits == '0')) return false;
            bytes.push_back(static_cast<char>(value));
            while (at < end && isSpace(*at)) ++at;
            if (at == end) return false;
            if (*at == ']') break;
            if (*at++ != ',') return false;
        }
        pos_ = static_cast<std::size_t>(at + 1 - text_.data());
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<SplitRequest> splitByteList(std::string_view requestText) {
    return RequestScanner(requestText).split();
}

}  // namespace fk
