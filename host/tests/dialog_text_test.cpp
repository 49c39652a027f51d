#include "core/base/dialog_text.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

std::string isolated(const std::string& text) { return "\u2068" + text + "\u2069"; }

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(DialogName, SpacesOutBreaksCutsLongNamesAndIsolatesTheName) {
    const std::string sixty(60, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"Tiny Chips", "Tiny Chips"},
        {"", ""},
        {"Ch\u00efps \u4e2d \U0001F600 \u05e9\u05dc\u05d5\u05dd",
         "Ch\u00efps \u4e2d \U0001F600 \u05e9\u05dc\u05d5\u05dd"},
        // Line and paragraph breaks of every kind, tabs, escapes and C1 controls.
        {"a\nb\r\nc\u2028d\u2029e\tf\x1b[2Jg\u0085h\x7fi", "a b  c d e f [2Jg h i"},
        // An isolate of the name's own would take the closing U+2069 for itself; embeddings and
        // overrides end with the isolate around the name.
        {"x\u2069\u202e is saved \u2066y\u2067z\u2068", "x \u202e is saved  y z "},
        {sixty, sixty},
        {sixty + "n", std::string(59, 'n') + "\u2026"},
        {std::string(24000, 'w'), std::string(59, 'w') + "\u2026"},
        // Characters, not bytes, are counted; none is cut in two.
        {repeated("\u00e9", 70), repeated("\u00e9", 59) + "\u2026"},
        {"bad \xff byte", "bad \uFFFD byte"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(dialogName(name), isolated(shown)) << name;
    }
}

TEST(WindowTitle, SpacesOutBreaksAndReorderingAndCutsLongTitles) {
    const std::string long120(120, 't');
    const std::pair<std::string, std::string> cases[] = {
        {"tiny.fkmod \u2022 FK Mod Tool", "tiny.fkmod \u2022 FK Mod Tool"},
        {"", ""},
        {"a\nb\r\nc\u2028d\te\x1b[2Jf\u0085g", "a b  c d e [2Jf g"},
        // No embedding, override or isolate may turn the rest of the title around.
        {"x\u202e loot \u202ay\u202cz\u2067w\u2069", "x  loot  y z w "},
        {long120, long120},
        {long120 + "t", std::string(119, 't') + "\u2026"},
        {repeated("\u00e9", 130), repeated("\u00e9", 119) + "\u2026"},
        {"bad \xff byte", "bad \uFFFD byte"},
    };
    for (const auto& [title, shown] : cases) {
        EXPECT_EQ(windowTitle(title), shown) << title;
    }
}

}  // namespace
}  // namespace fk
