#include "core/base/log_text.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(EscapeControlCharacters, WritesControlAndFormatCharactersAsEscapesAndKeepsEverythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain /path/to a.fkmod", "plain /path/to a.fkmod"},
        {"line\nbreak\rreturn\ttab", R"(line\nbreak\rreturn\ttab)"},
        {std::string("nul\0end", 7), R"(nul\x00end)"},
        {"\x1b[31mred\x1b[0m bell\x07 del\x7f", R"(\x1b[31mred\x1b[0m bell\x07 del\x7f)"},
        // C1 controls, U+0080 and U+009F at the range's ends, CSI U+009B between them.
        {"\xC2\x80 \xC2\x9B"
         "1m \xC2\x9F",
         R"(\u0080 \u009b1m \u009f)"},
        // Printable text beyond ASCII stays, also U+00A0 just past the C1 range.
        {"caf\xC3\xA9 \xC2\xA0 \xE2\x80\xA8 \xEF\xBF\xBD",
         "caf\xC3\xA9 \xC2\xA0 \xE2\x80\xA8 \xEF\xBF\xBD"},
        {"ends with \xC2", "ends with \xC2"},
        // Format characters: bidirectional controls, zero-width ones, the byte-order mark, and
        // the tags past the BMP.
        {"evil\xE2\x80\xAEtxt.fkmod \xE2\x81\xA6x\xE2\x81\xA9",
         R"(evil\u202etxt.fkmod \u2066x\u2069)"},
        {"a\xE2\x80\x8B"
         "b\xE2\x80\x8F"
         "c\xEF\xBB\xBF"
         "d\xC2\xAD"
         "e",
         R"(a\u200bb\u200fc\ufeffd\u00ade)"},
        {"tag\xF3\xA0\x80\x81\xF3\xA0\x81\xBF", R"(tag\U000e0001\U000e007f)"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escapeControlCharacters(text), escaped) << text;
    }
}

}  // namespace
}  // namespace fk
