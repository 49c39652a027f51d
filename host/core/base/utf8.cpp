/*
 * Walks UTF-8 one sequence at a time through readSequence, which validation and lossy conversion
 * share. Each step says how many bytes to move past and whether they formed a well-formed
 * sequence. An ill-formed start is consumed as one unit, so lossy conversion writes one U+FFFD for
 * it.
 */
#include "core/base/utf8.hpp"

#include <cstdint>

namespace fk {
namespace {

struct Sequence {
    std::size_t length;  // bytes taken: the whole sequence, or its maximal ill-formed start
    bool valid;
};

// Reads one sequence at `pos` following the Unicode table of well-formed UTF-8 byte sequences.
Sequence readSequence(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(s[pos]);
    if (lead < 0x80) return {1, true};
    std::size_t continuations = 0;
    // Only the first continuation byte's range varies: E0 and F0 raise its floor against
    // overlongs, ED lowers its ceiling against surrogates, and F4 lowers it against values past
    // U+10FFFF.
    std::uint8_t firstLow = 0x80, firstHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        if (lead == 0xE0) firstLow = 0xA0;
        if (lead == 0xED) firstHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) firstLow = 0x90;
        if (lead == 0xF4) firstHigh = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i <= continuations; ++i) {
        const std::uint8_t low = i == 1 ? firstLow : 0x80;
        const std::uint8_t high = i == 1 ? firstHigh : 0xBF;
        // A missing or out-of-range byte ends the sequence before itself: E2 82 41 gives length 2,
        // so 41 is read again as a character of its own.
        if (pos + i >= s.size()) return {i, false};
        const auto byte = static_cast<std::uint8_t>(s[pos + i]);
        if (byte < low || byte > high) return {i, false};
    }
    return {continuations + 1, true};
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Sequence sequence = readSequence(bytes, pos);
        if (!sequence.valid) return false;
        pos += sequence.length;
    }
    return true;
}

std::string toUtf8Lossy(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Sequence sequence = readSequence(bytes, pos);
        out.append(sequence.valid ? bytes.substr(pos, sequence.length) : kReplacement);
        pos += sequence.length;
    }
    return out;
}

}  // namespace fk
