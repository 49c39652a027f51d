/*
 * Tests how links are judged and opened, using the link pattern from a host context built from the
 * built-in assets. `isOpenableLink` accepts web, mail and phone links only when the whole text
 * matches from its first character. `openLink` runs that same check first, then tries a fixed list
 * of opener programs in order and stops at the first one that starts. `FakeStarter` replaces real
 * program starts: it records every argv it is given and reports success only for program names in
 * its set.
 */
#include "core/bridge/link_opener.hpp"

#include <gtest/gtest.h>

#include <set>

#include "core/app/host_context.hpp"

namespace fk {
namespace {

const std::regex& linkPattern() {
    // Static, so the context is built once and every test shares the same pattern.
    static const HostContext context = buildHostContext(builtInAssets());
    return context.linkPattern;
}

TEST(LinkPattern, AcceptsWebMailAndPhoneLinksFromTheStartOnly) {
    for (const char* url : {"https://example.com", "http://a.b", "https://example.com/x?y=1#z",
                            "mailto:someone@example.com", "tel:0123456789", "https://ab"}) {
        EXPECT_TRUE(isOpenableLink(linkPattern(), url)) << url;
    }
    for (const char* url :
         {"https://a", "https://", "https:///x", "file:///etc/passwd", "javascript:alert(1)",
          "ftp://example.com", " https://example.com", "HTTPS://EXAMPLE.COM", "tel:+123",
          "xhttps://example.com", "x\nhttps://example.com", "", "mailto:"}) {
        EXPECT_FALSE(isOpenableLink(linkPattern(), url)) << url;
    }
}

// A matcher that recursed once per character would overflow the stack on a one-million-character
// tail, so these checks only pass if the pattern decides such input.
TEST(LinkPattern, DecidesVeryLongLinksWithoutExhaustingTheStack) {
    const std::string tail(1'000'000, 'w');
    EXPECT_TRUE(isOpenableLink(linkPattern(), "https://" + tail));
    EXPECT_TRUE(isOpenableLink(linkPattern(), "https://a/" + tail));
    EXPECT_FALSE(isOpenableLink(linkPattern(), "file://" + tail));
}

// Stands in for starting programs: the ones named in `startable` start, every attempt is noted.
struct FakeStarter {
    std::set<std::string> startable;
    std::vector<std::vector<std::string>> attempts{};

    // The lambda captures `this`, so the FakeStarter must outlive the StartProgram it returns.
    // `argv.front()` is the program name, so every argv passed in must be non-empty.
    StartProgram start() {
        return [this](const std::vector<std::string>& argv) {
            attempts.push_back(argv);
            return startable.contains(argv.front());
        };
    }
};

TEST(OpenLink, StartsTheFirstOpenerThatCanBeStarted) {
    // The space, quotes and `$(id)` must reach each opener unchanged as a single argv element, so
    // no shell ever splits or expands the link.
    const std::string url = "https://example.com/a b?q='x'&r=$(id)";
    using Attempts = std::vector<std::vector<std::string>>;
    const Attempts everyOpener{{"xdg-open", url},
                               {"gio", "open", url},
                               {"gnome-open", url},
                               {"kde-open", url},
                               {"wslview", url}};
    struct Case {
        std::set<std::string> startable;
        std::size_t attempts;  // how many of everyOpener are tried, in order
        bool succeeds;
    };
    // With {"gio","kde-open"}, xdg-open fails and "gio open" starts, so two attempts are made and
    // kde-open is never tried. With an empty set, all five openers are tried and the call fails.
    const Case cases[] = {
        {{"xdg-open", "gio"}, 1, true},
        {{"gio", "kde-open"}, 2, true},
        {{"wslview"}, 5, true},
        {{}, 5, false},
    };
    for (const Case& c : cases) {
        FakeStarter starter{c.startable};
        const Status status = openLink(linkPattern(), url, starter.start());
        // Mapping success to "ok" lets one comparison check both the outcome and the exact failure
        // text.
        EXPECT_EQ(status ? "ok" : status.error(),
                  c.succeeds ? "ok" : "no program could open the link: " + url);
        EXPECT_EQ(starter.attempts,
                  Attempts(everyOpener.begin(), everyOpener.begin() + c.attempts));
    }
}

TEST(OpenLink, RefusesOtherLinksWithoutStartingAnything) {
    FakeStarter starter{{"xdg-open"}};
    const Status status = openLink(linkPattern(), "file:///etc/passwd", starter.start());
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "not an http, https, mailto or tel link: file:///etc/passwd");
    // The link is refused before any opener is tried, even though xdg-open could start.
    EXPECT_TRUE(starter.attempts.empty());
}

}  // namespace
}  // namespace fk
