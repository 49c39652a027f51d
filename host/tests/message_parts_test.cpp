/*
 * Tests `MessageParts`, which collects the pieces of uploads keyed by number. `add` returns
 * nothing until a piece marked last arrives, then returns every piece of that upload in order and
 * frees its number. `clear` drops all unfinished uploads, and `joinParts` concatenates pieces.
 */
#include "core/bridge/message_parts.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

using Parts = std::vector<std::string>;

TEST(MessageParts, GathersEachUploadsPartsInOrder) {
    MessageParts parts;
    // Uploads 1 and 2 are interleaved here, and each one still gets back only its own pieces.
    EXPECT_FALSE(parts.add(1, R"({"cmd":)", false));
    EXPECT_FALSE(parts.add(2, "[1,", false));
    EXPECT_EQ(parts.add(2, "2]", true), (Parts{"[1,", "2]"}));
    EXPECT_FALSE(parts.add(1, R"("appVersion")", false));
    EXPECT_EQ(parts.add(1, "}", true), (Parts{R"({"cmd":)", R"("appVersion")", "}"}));
    // A number can be used again once its upload has ended.
    EXPECT_EQ(parts.add(1, "again", true), Parts{"again"});
}

TEST(MessageParts, ForgetsTheUploadsOfAPageThatWasLeft) {
    MessageParts parts;
    EXPECT_FALSE(parts.add(1, "from the old page", false));
    // The unfinished piece of upload 1 is dropped, so the next upload 1 holds only "new".
    parts.clear();
    EXPECT_EQ(parts.add(1, "new", true), Parts{"new"});
}

TEST(JoinParts, JoinsInOrder) {
    EXPECT_EQ(joinParts({}), "");
    EXPECT_EQ(joinParts({"one"}), "one");
    EXPECT_EQ(joinParts({"[1,", "", "2]"}), "[1,2]");
}

}  // namespace
}  // namespace fk
