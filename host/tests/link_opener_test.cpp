#include "core/link_opener.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "core/host_context.hpp"
#include "temp_folder.hpp"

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

// A folder of fake opener programs that is all of PATH while the test runs. Each fake appends
// its name and arguments to calls.log, notes any standard stream not on /dev/null, and exits
// with the given status.
class FakeOpeners {
  public:
    explicit FakeOpeners(const std::map<std::string, int>& exitStatus) {
        for (const auto& [name, status] : exitStatus) {
            const std::string program = folder_ / name;
            writeFile(program,
                      "#!/bin/sh\n"
                      "notes=''\n"
                      "for n in 0 1 2; do\n"
                      "  [ /proc/$$/fd/$n -ef /dev/null ] || notes=\"$notes fd$n-not-null\"\n"
                      "done\n"
                      "{ printf '%s' '" +
                          name +
                          "'\n"
                          "  for a in \"$@\"; do printf ' [%s]' \"$a\"; done\n"
                          "  printf '%s\\n' \"$notes\"; } >> '" +
                          log() +
                          "'\n"
                          "exit " +
                          std::to_string(status) + "\n");
            ::chmod(program.c_str(), 0755);
        }
        if (const char* path = ::getenv("PATH")) savedPath_ = path;
        ::setenv("PATH", folder_.path().c_str(), 1);
    }
    FakeOpeners(const FakeOpeners&) = delete;
    FakeOpeners& operator=(const FakeOpeners&) = delete;
    ~FakeOpeners() { ::setenv("PATH", savedPath_.c_str(), 1); }

    std::string log() const { return folder_ / "calls.log"; }
    std::string calls() const { return readFile(log()); }
    std::string path(std::string_view name) const { return folder_ / name; }

  private:
    TempFolder folder_;
    std::string savedPath_;
};

TEST(OpenLink, TriesTheOpenersInOrderUntilOneSucceeds) {
    const std::string url = "https://example.com/";
    const std::string failed = "no program could open the link: " + url;
    struct Case {
        std::map<std::string, int> installed;  // program name -> exit status
        std::string expectedCalls;
        bool succeeds;
    };
    const Case cases[] = {
        {{{"xdg-open", 0}, {"gio", 0}}, "xdg-open [" + url + "]\n", true},
        {{{"xdg-open", 1}, {"gio", 0}, {"kde-open", 0}},
         "xdg-open [" + url + "]\ngio [open] [" + url + "]\n",
         true},
        {{{"gnome-open", 2}, {"kde-open", 1}, {"wslview", 0}},
         "gnome-open [" + url + "]\nkde-open [" + url + "]\nwslview [" + url + "]\n",
         true},
        {{{"xdg-open", 1}, {"gio", 1}, {"gnome-open", 1}, {"kde-open", 1}, {"wslview", 1}},
         "xdg-open [" + url + "]\ngio [open] [" + url + "]\ngnome-open [" + url + "]\nkde-open [" +
             url + "]\nwslview [" + url + "]\n",
         false},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedCalls);
        const FakeOpeners openers(c.installed);
        const Status status = openLink(linkPattern(), url);
        EXPECT_EQ(status ? "ok" : status.error(), c.succeeds ? "ok" : failed);
        EXPECT_EQ(openers.calls(), c.expectedCalls);
    }
}

TEST(OpenLink, PassesShellCharactersAsOneArgumentWithoutAShell) {
    const FakeOpeners openers({{"xdg-open", 0}});
    const std::string marker = openers.path("touched");
    const std::string url =
        "https://example.com/a b?q='x'&r=\"y\";$(touch " + marker + ")|`touch " + marker + "`";
    ASSERT_TRUE(openLink(linkPattern(), url));
    EXPECT_EQ(openers.calls(), "xdg-open [" + url + "]\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(OpenLink, RefusesOtherLinksWithoutRunningAnything) {
    const FakeOpeners openers({{"xdg-open", 0}});
    const Status status = openLink(linkPattern(), "file:///etc/passwd");
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "not an http, https, mailto or tel link: file:///etc/passwd");
    EXPECT_EQ(openers.calls(), "");
}

}  // namespace
}  // namespace fk
