/*
 * Checks contentTypeFor, which picks a MIME type from a file's path and its first bytes. Each
 * TypeCase is run through one parameterized test. The cases show that a recognized content
 * signature wins over the extension, except for .svg. They also show that an unknown extension, or
 * one in a different case such as ".JS", falls back to text/html.
 */
#include "core/assets/content_type.hpp"

#include <gtest/gtest.h>

namespace fk {
namespace {

std::span<const std::uint8_t> bytes(std::string_view text) {
    // Views the text's bytes without copying, so the span is valid only while that text lives.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct TypeCase {
    std::string path;
    std::string body;
    std::string type;
};

// Names each case by its path in gtest's output instead of a dump of every field.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.path; }

class ContentTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentTypeTest, SniffsThenFallsBackToTheExtension) {
    EXPECT_EQ(contentTypeFor(GetParam().path, bytes(GetParam().body)), GetParam().type);
}

using namespace std::string_literals;

// Bodies with the s suffix are std::string, so embedded zero bytes keep their full length where a
// plain literal would stop at the first zero. HTML is recognized after leading whitespace and in
// any letter case, but "<htmlx" is not taken for an HTML tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTypeTest,
    ::testing::Values(TypeCase{"index.html", "<!DOCTYPE html><html>", "text/html"},
                      TypeCase{"page", "  \n<!doctype HTML>", "text/html"},
                      TypeCase{"a.js", "  <HTML>", "text/html"},
                      TypeCase{"a.js", "<htmlx", "text/javascript"},
                      TypeCase{"a.png", "\x89PNG\r\n\x1A\n...."s, "image/png"},
                      TypeCase{"f.ttf", "\0\x01\0\0\0\x10"s, "application/font-sfnt"},
                      TypeCase{"f.woff2", "wOF2\0\x01\0\0"s, "font/woff2"},
                      TypeCase{"icon.svg", "<?xml version=\"1.0\"?><svg/>", "image/svg+xml"},
                      TypeCase{"x.svg", "\x89PNG\r\n\x1A\n"s, "image/svg+xml"},
                      TypeCase{"data.xml", "<?xml version=\"1.0\"?>", "text/xml"},
                      TypeCase{"a.mjs", "export {}", "text/javascript"},
                      TypeCase{"a.json", "{}", "application/json"},
                      TypeCase{"a.jsonld", "{}", "application/ld+json"},
                      TypeCase{"a.css", "body{}", "text/css"}, TypeCase{"a.less", "x", "text/css"},
                      TypeCase{"a.ico", "x", "image/vnd.microsoft.icon"},
                      TypeCase{"a.txt", "x", "text/plain"}, TypeCase{"a.JS", "x", "text/html"},
                      TypeCase{"noextension", "x", "text/html"},
                      TypeCase{"a.gz", "\x1F\x8B\x08rest"s, "application/gzip"},
                      TypeCase{"a.zip", "PK\x03\x04rest"s, "application/zip"},
                      TypeCase{"a.pdf", "%PDF-1.7", "application/pdf"}));

}  // namespace
}  // namespace fk
