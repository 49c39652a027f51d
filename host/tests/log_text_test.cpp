#include "core/base/log_text.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(EscapeControlCharacters, WritesControlsAsEscapesAndKeepsEverythingElse) {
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
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escapeControlCharacters(text), escaped) << text;
    }
}

}  // namespace
}  // namespace fk
