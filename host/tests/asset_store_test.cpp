/*
 * Tests the built-in asset table and how it answers web view requests. They check which stored
 * file and content type serve a URI and when a fallback line is logged. They also cover how
 * percent-decoding treats bad input and that an entry that does not decompress counts as absent.
 * Finally they check that the table matches the interface's build output byte for byte. Requests
 * go through builtInAssets().answer with the application origin and a string stream as the log.
 */
#include "core/assets/asset_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/app/host_context.hpp"

namespace fk {
namespace {

namespace fs = std::filesystem;

// The origin is held as a std::string so cases can append paths to it with +.
const std::string kOrigin(kAppOrigin);

struct RequestCase {
    std::string uri;
    std::string foundKey;  // the key whose bytes answer the request
    std::string contentType;
    bool logsFallback;  // whether a fallback line is written
};

// value() throws std::bad_optional_access when the key is absent, so a mistyped key fails the test
// rather than comparing against empty bytes.
std::vector<std::uint8_t> bytesOf(std::string_view key) {
    return builtInAssets().read(key).value();
}

// Names each parameterized case by its URI in gtest output.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.uri; }

class RequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestTest, AnswersWithTheExpectedFileAndType) {
    const RequestCase& c = GetParam();
    std::ostringstream log;
    const std::optional<AssetResponse> response = builtInAssets().answer(c.uri, kOrigin, log);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->body, bytesOf(c.foundKey));
    EXPECT_EQ(response->contentType, c.contentType);
    // Any text in the log counts as a fallback line, and the whole log is printed on a mismatch.
    EXPECT_EQ(!log.str().empty(), c.logsFallback) << log.str();
}

// The bare origin and "/" give index.html. "/new", "/edit" and "/new/" log a fallback and get
// their .html page. A doubled slash, a wrong case, an unknown name or a missing image end at
// index.html with a log line. Query and fragment are ignored and %69 decodes to "i". A URI of
// another origin gets index.html with no log line.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RequestTest,
    ::testing::Values(
        RequestCase{kOrigin, "/index.html", "text/html", false},
        RequestCase{kOrigin + "/", "/index.html", "text/html", false},
        RequestCase{kOrigin + "/new", "/new.html", "text/html", true},
        RequestCase{kOrigin + "/edit", "/edit.html", "text/html", true},
        RequestCase{kOrigin + "/new/", "/new.html", "text/html", true},
        RequestCase{kOrigin + "/new//", "/index.html", "text/html", true},
        RequestCase{kOrigin + "/index.html?x=1#top", "/index.html", "text/html", false},
        RequestCase{kOrigin + "/%69ndex.html", "/index.html", "text/html", false},
        RequestCase{kOrigin + "/Index.html", "/index.html", "text/html", true},
        RequestCase{kOrigin + "/nothing", "/index.html", "text/html", true},
        RequestCase{kOrigin + "/package/DIP20.png", "/index.html", "text/html", true},
        RequestCase{"https://elsewhere.example/index.html", "/index.html", "text/html", false},
        RequestCase{kOrigin + "/font/Lato-Regular.woff2", "/font/Lato-Regular.woff2", "font/woff2",
                    false},
        RequestCase{kOrigin + "/favicon.png", "/favicon.png", "image/png", false},
        RequestCase{kOrigin + "/icons/save.svg", "/icons/save.svg", "image/svg+xml", false},
        RequestCase{kOrigin + "/_app/version.json", "/_app/version.json", "application/json",
                    false}));

// The trailing slash is dropped before ".html" is added, so "/nothing/" logs a fallback to
// nothing.html. Exactly one line appears even though that lookup misses too and ends at
// index.html.
TEST(AssetStore, WritesTheFallbackLineOnlyBeforeTheHtmlLookup) {
    std::ostringstream log;
    builtInAssets().answer(kOrigin + "/nothing/", kOrigin, log);
    EXPECT_EQ(log.str(), "Asset `nothing` not found; fallback to nothing.html\n");
}

TEST(AssetStore, FallbackLineShowsDecodedControlCharactersEscaped) {
    std::ostringstream log;
    // %0A, %1B and %C2%9B decode to a newline, an escape and the C1 control U+009B. Each shows
    // escaped in both places it appears, so the decoded name cannot start a new log line.
    builtInAssets().answer(kOrigin + "/a%0AAsset%20`x`%1B[2J%C2%9B", kOrigin, log);
    EXPECT_EQ(log.str(),
              "Asset `a\\nAsset `x`\\x1b[2J\\u009b` not found; fallback to "
              "a\\nAsset `x`\\x1b[2J\\u009b.html\n");
}

TEST(AssetStore, ServesScriptsAndStyleSheetsByExtension) {
    for (const AssetEntry& entry : builtInAssets().entries()) {
        const std::string_view key = entry.key;
        // Only .js and .css keys are checked here; other types are covered by the parameterized
        // cases.
        const char* expected = key.ends_with(".js")    ? "text/javascript"
                               : key.ends_with(".css") ? "text/css"
                                                       : nullptr;
        if (!expected) continue;
        std::ostringstream log;
        EXPECT_EQ(builtInAssets().answer(kOrigin + std::string(key), kOrigin, log)->contentType,
                  expected)
            << key;
    }
}

// %FF is not valid UTF-8 and becomes the replacement character U+FFFD. A trailing "%" and the
// incomplete "%2" are kept as written.
TEST(AssetStore, PercentDecodingReplacesInvalidUtf8) {
    EXPECT_EQ(requestPath(kOrigin + "/a%FFb", kOrigin),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(requestPath(kOrigin + "/100%", kOrigin), "100%");
    EXPECT_EQ(requestPath(kOrigin + "/%2", kOrigin), "%2");
}

TEST(AssetStore, AnEntryThatDoesNotDecompressCountsAsAbsent) {
    const std::uint8_t garbage[] = {0xFF, 0x00, 0x13, 0x37};
    const AssetEntry entries[] = {{"/index.html", garbage}};
    // A store built over one entry whose bytes do not decompress: read has no value, and answer
    // has nothing to serve, not even the index fallback.
    const AssetStore broken(entries);
    std::ostringstream log;
    EXPECT_FALSE(broken.read("/index.html").has_value());
    EXPECT_FALSE(broken.answer(kOrigin + "/", kOrigin, log).has_value());
}

// Every file of the interface's build output is in the table and decompresses to its own bytes.
TEST(AssetStore, HoldsEveryBuiltFileByteForByte) {
    // UI_BUILD_DIR is a macro naming the interface's build output. Each key is the file's path
    // relative to it, with forward slashes and a leading slash.
    const fs::path root(UI_BUILD_DIR);
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> onDisk{std::istreambuf_iterator<char>(in), {}};
        const std::string key = "/" + fs::relative(entry.path(), root).generic_string();
        EXPECT_EQ(builtInAssets().read(key), onDisk) << key;
    }
    // Matching the count shows the table has no entries beyond the files on disk.
    EXPECT_EQ(files, builtInAssets().entries().size());
}

TEST(AssetStore, StartPagesAreIdentical) {
    // new.html and edit.html must be byte-identical to index.html.
    EXPECT_EQ(bytesOf("/index.html"), bytesOf("/new.html"));
    EXPECT_EQ(bytesOf("/index.html"), bytesOf("/edit.html"));
}

}  // namespace
}  // namespace fk
