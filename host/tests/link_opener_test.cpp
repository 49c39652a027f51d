#include "core/bridge/link_opener.hpp"

#include <gtest/gtest.h>

#include <set>

#include "core/app/host_context.hpp"

namespace fk {
namespace {

const std::regex& linkPattern() {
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

TEST(LinkPattern, DecidesVeryLongLinksWithoutExhaustingTheStack) {
    const std::string tail(1'000'000, 'w');
    EXPECT_TRUE(isOpenableLink(linkPattern(), "https://" + tail));
    EXPECT_TRUE(isOpenableLink(linkPattern(), "https://a/" + tail));
    EXPECT_FALSE(isOpenableLink(linkPattern(), "file://" + tail));
}

// Stands in for running programs: the ones named in `succeeding` run and exit with status 0,
// every other one fails; every run is noted, and so is each outcome told.
struct FakeOpeners {
    std::set<std::string> succeeding;
    std::vector<std::vector<std::string>> runs{};
    std::vector<std::string> told{};

    RunProgram run() {
        return [this](const std::vector<std::string>& argv, const ProgramEnded& ended) {
            runs.push_back(argv);
            ended(succeeding.contains(argv.front()));
        };
    }

    LinkOpened opened() {
        return [this](const Status& status) { told.push_back(status ? "ok" : status.error()); };
    }
};

TEST(OpenLink, RunsTheOpenersInTurnUntilOneSucceeds) {
    const std::string url = "https://example.com/a b?q='x'&r=$(id)";
    using Runs = std::vector<std::vector<std::string>>;
    const Runs everyOpener{{"xdg-open", url},
                           {"gio", "open", url},
                           {"gnome-open", url},
                           {"kde-open", url},
                           {"wslview", url}};
    struct Case {
        std::set<std::string> succeeding;
        std::size_t runs;  // how many of everyOpener run, in order
        bool succeeds;
    };
    const Case cases[] = {
        {{"xdg-open", "gio"}, 1, true},
        {{"gio", "kde-open"}, 2, true},
        {{"wslview"}, 5, true},
        {{}, 5, false},
    };
    for (const Case& c : cases) {
        FakeOpeners openers{c.succeeding};
        openLink(linkPattern(), url, openers.run(), openers.opened());
        EXPECT_EQ(openers.told, std::vector<std::string>{
                                    c.succeeds ? "ok" : "no program could open the link: " + url});
        EXPECT_EQ(openers.runs, Runs(everyOpener.begin(), everyOpener.begin() + c.runs));
    }
}

TEST(OpenLink, RefusesOtherLinksWithoutRunningAnything) {
    FakeOpeners openers{{"xdg-open"}};
    openLink(linkPattern(), "file:///etc/passwd", openers.run(), openers.opened());
    EXPECT_EQ(openers.told, std::vector<std::string>{
                                "not an http, https, mailto or tel link: file:///etc/passwd"});
    EXPECT_TRUE(openers.runs.empty());
}

}  // namespace
}  // namespace fk
