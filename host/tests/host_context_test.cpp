/*
 * Tests strict three-number version parsing, the compiled-in identity and window settings, and
 * recognition of the application's own origin in request addresses.
 */
#include "core/app/host_context.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(SemanticVersion, ParsesThreeNumbersAndPrintsThemCanonically) {
    EXPECT_EQ(SemanticVersion::parse("1.0.0").text(), "1.0.0");
    EXPECT_EQ(SemanticVersion::parse("10.20.30").text(), "10.20.30");
    // Each of these must throw: too few or too many parts, a leading zero, pre-release or build
    // suffixes, letters, an empty part or a sign.
    for (const char* bad : {"", "1", "1.0", "1.0.0.0", "01.0.0", "1.0.0-beta", "1.0.0+b", "a.b.c",
                            "1..0", "-1.0.0"}) {
        EXPECT_THROW(SemanticVersion::parse(bad), std::invalid_argument) << bad;
    }
}

TEST(HostContext, HoldsTheCompiledInSettings) {
    const HostContext context = buildHostContext(builtInAssets());
    EXPECT_EQ(context.identity.version.text(), "1.0.0");
    EXPECT_EQ(context.window.title, "FK Mod Tool");
}

TEST(HostContext, RecognisesOnlyItsOwnOrigin) {
    const std::string origin(kAppOrigin);
    for (const std::string& own : {origin, origin + "/", origin + "/edit?x=1", origin + "#top"}) {
        EXPECT_TRUE(isApplicationUri(own)) << own;
    }
    // These are addresses that merely begin with the origin's text, other hosts or schemes, and
    // the empty string. Matching must check what follows the origin, not just its prefix.
    for (const std::string& other :
         {origin + "lication/", origin + ".example.com/", std::string("https://app/"),
          std::string("fkmodtool:/app"), std::string("")}) {
        EXPECT_FALSE(isApplicationUri(other)) << other;
    }
}

}  // namespace
}  // namespace fk
