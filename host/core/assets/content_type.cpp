/*
 * Chooses the MIME type for an asset response. The body is first matched against an ordered table
 * of file signatures, then against HTML openings, and only then is the path's extension used, with
 * text/html as the last default. Paths ending in ".svg" skip sniffing and go straight to the
 * extension table.
 */
#include "core/assets/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace fk {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Bytes that must appear at `offset`; a '?' in the pattern stands for any byte.
struct Magic {
    std::size_t offset;
    // Patterns use the sv suffix so that embedded NUL bytes stay part of the pattern; a plain char
    // pointer would stop at the first NUL. Some literals are split because a hex escape would
    // otherwise absorb the hex-digit characters that follow it.
    std::string_view pattern;
};

struct Signature {
    std::string_view type;
    // A one-part entry leaves the second part with an empty pattern, which always matches.
    std::array<Magic, 2> parts;  // every part with a pattern must match
};

bool matches(Bytes body, const Magic& magic) {
    if (magic.pattern.empty()) return true;
    // A body too short to hold the whole pattern at its offset never matches.
    if (body.size() < magic.offset + magic.pattern.size()) return false;
    for (std::size_t i = 0; i < magic.pattern.size(); ++i) {
        const char want = magic.pattern[i];
        // A '?' in the pattern always matches, so a literal '?' byte cannot be required.
        if (want != '?' && static_cast<std::uint8_t>(want) != body[magic.offset + i]) return false;
    }
    return true;
}

using namespace std::string_view_literals;

// Common file signatures, checked in order; the first match wins.
constexpr Signature kSignatures[] = {
    // executables and code
    {"application/wasm", {{{0, "\0asm"sv}}}},
    {"application/x-executable",
     {{{0,
        "\x7F"
        "ELF"sv}}}},
    {"application/java-vm", {{{0, "\xCA\xFE\xBA\xBE"sv}}}},
    {"application/vnd.android.dex", {{{0, "dex\n"sv}}}},
    {"application/x-mach-binary", {{{0, "\xCF\xFA\xED\xFE"sv}}}},
    {"application/x-mach-binary", {{{0, "\xCE\xFA\xED\xFE"sv}}}},
    {"application/vnd.microsoft.portable-executable", {{{0, "MZ"sv}}}},
    {"application/x-shockwave-flash", {{{0, "CWS"sv}}}},
    {"application/x-shockwave-flash", {{{0, "FWS"sv}}}},
    {"application/x-sqlite3", {{{0, "SQLite format 3\0"sv}}}},
    // images
    {"image/png", {{{0, "\x89PNG\r\n\x1A\n"sv}}}},
    {"image/jpeg", {{{0, "\xFF\xD8\xFF"sv}}}},
    {"image/gif", {{{0, "GIF87a"sv}}}},
    {"image/gif", {{{0, "GIF89a"sv}}}},
    {"image/webp", {{{0, "RIFF"sv}, {8, "WEBP"sv}}}},
    {"image/x-canon-cr2", {{{0, "II*\0"sv}, {8, "CR"sv}}}},
    {"image/tiff", {{{0, "II*\0"sv}}}},
    {"image/tiff", {{{0, "MM\0*"sv}}}},
    {"image/bmp", {{{0, "BM"sv}}}},
    {"image/vnd.ms-photo", {{{0, "II\xBC"sv}}}},
    {"image/vnd.adobe.photoshop", {{{0, "8BPS"sv}}}},
    {"image/x-icon", {{{0, "\0\0\x01\0"sv}}}},
    {"image/heif", {{{4, "ftypheic"sv}}}},
    {"image/avif", {{{4, "ftypavif"sv}}}},
    {"image/jxl", {{{0, "\xFF\x0A"sv}}}},
    {"image/openraster", {{{0, "PK\x03\x04"sv}, {30, "mimetypeimage/openraster"sv}}}},
    // video
    {"video/mp4", {{{4, "ftypisom"sv}}}},
    {"video/mp4", {{{4, "ftypmp42"sv}}}},
    {"video/quicktime", {{{4, "ftypqt"sv}}}},
    {"video/x-m4v", {{{4, "ftypM4V"sv}}}},
    {"video/webm", {{{0, "\x1A\x45\xDF\xA3"sv}, {31, "webm"sv}}}},
    {"video/x-matroska", {{{0, "\x1A\x45\xDF\xA3"sv}}}},
    {"video/x-msvideo", {{{0, "RIFF"sv}, {8, "AVI "sv}}}},
    {"video/x-flv", {{{0, "FLV\x01"sv}}}},
    {"video/mpeg", {{{0, "\0\0\x01\xBA"sv}}}},
    {"video/mpeg", {{{0, "\0\0\x01\xB3"sv}}}},
    {"video/x-ms-wmv", {{{0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11"sv}}}},
    // audio
    {"audio/mpeg", {{{0, "ID3"sv}}}},
    {"audio/mpeg", {{{0, "\xFF\xFB"sv}}}},
    {"audio/m4a", {{{4, "ftypM4A"sv}}}},
    {"audio/ogg", {{{0, "OggS"sv}}}},
    {"audio/x-flac", {{{0, "fLaC"sv}}}},
    {"audio/x-wav", {{{0, "RIFF"sv}, {8, "WAVE"sv}}}},
    {"audio/x-aiff", {{{0, "FORM"sv}, {8, "AIFF"sv}}}},
    {"audio/midi", {{{0, "MThd"sv}}}},
    {"audio/amr", {{{0, "#!AMR\n"sv}}}},
    {"audio/x-dsf", {{{0, "DSD "sv}}}},
    {"audio/x-ape", {{{0, "MAC "sv}}}},
    // fonts
    {"application/font-woff", {{{0, "wOFF"sv}}}},
    {"font/woff2", {{{0, "wOF2"sv}}}},
    {"application/font-sfnt", {{{0, "\0\x01\0\0\0"sv}}}},
    {"application/font-sfnt", {{{0, "OTTO"sv}}}},
    {"application/vnd.ms-fontobject", {{{34, "LP"sv}}}},
    // documents
    {"application/pdf", {{{0, "%PDF"sv}}}},
    {"application/postscript", {{{0, "%!"sv}}}},
    {"application/rtf", {{{0, "{\\rtf"sv}}}},
    {"application/epub+zip", {{{0, "PK\x03\x04"sv}, {30, "mimetypeapplication/epub+zip"sv}}}},
    {"application/vnd.oasis.opendocument.text",
     {{{0, "PK\x03\x04"sv}, {30, "mimetypeapplication/vnd.oasis.opendocument.text"sv}}}},
    {"application/vnd.oasis.opendocument.spreadsheet",
     {{{0, "PK\x03\x04"sv}, {30, "mimetypeapplication/vnd.oasis.opendocument.spreadsheet"sv}}}},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.document",
     {{{0, "PK\x03\x04"sv}, {30, "word/"sv}}}},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
     {{{0, "PK\x03\x04"sv}, {30, "xl/"sv}}}},
    {"application/vnd.openxmlformats-officedocument.presentationml.presentation",
     {{{0, "PK\x03\x04"sv}, {30, "ppt/"sv}}}},
    {"application/msword", {{{0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv}}}},
    // archives
    {"application/zip", {{{0, "PK\x03\x04"sv}}}},
    {"application/zip", {{{0, "PK\x05\x06"sv}}}},
    {"application/gzip", {{{0, "\x1F\x8B\x08"sv}}}},
    {"application/x-bzip2", {{{0, "BZh"sv}}}},
    {"application/x-7z-compressed", {{{0, "7z\xBC\xAF\x27\x1C"sv}}}},
    {"application/vnd.rar", {{{0, "Rar!\x1A\x07"sv}}}},
    {"application/x-xz",
     {{{0,
        "\xFD"
        "7zXZ\0"sv}}}},
    {"application/zstd", {{{0, "\x28\xB5\x2F\xFD"sv}}}},
    {"application/x-lz4", {{{0, "\x04\x22\x4D\x18"sv}}}},
    {"application/x-tar", {{{257, "ustar"sv}}}},
    {"application/x-compress", {{{0, "\x1F\x9D"sv}}}},
    {"application/x-compress", {{{0, "\x1F\xA0"sv}}}},
    {"application/vnd.ms-cab-compressed", {{{0, "MSCF"sv}}}},
    {"application/vnd.debian.binary-package", {{{0, "!<arch>\ndebian"sv}}}},
    {"application/x-unix-archive", {{{0, "!<arch>"sv}}}},
    {"application/x-rpm", {{{0, "\xED\xAB\xEE\xDB"sv}}}},
    {"application/x-nintendo-nes-rom", {{{0, "NES\x1A"sv}}}},
    {"application/x-google-chrome-extension", {{{0, "Cr24"sv}}}},
    {"application/x-apple-diskimage", {{{0, "koly"sv}}}},
    {"application/x-msdownload", {{{0, "MSWIM\0"sv}}}},
    {"application/x-lzip", {{{0, "LZIP"sv}}}},
    {"application/x-cpio", {{{0, "\xC7\x71"sv}}}},
    {"application/x-cpio", {{{0, "070707"sv}}}},
    {"application/vnd.sqlite3", {{{0, "SQLite"sv}}}},
    // text kinds
    {"text/xml", {{{0, "<?xml "sv}}}},
    {"text/x-shellscript", {{{0, "#!"sv}}}},
};

// Tags that announce an HTML document when they open the text (after white space), compared
// without regard to case and followed by a space or ">".
constexpr std::string_view kHtmlOpenings[] = {
    "<!doctype html", "<html", "<head",  "<script", "<iframe", "<h1",   "<div", "<font",
    "<table",         "<a",    "<style", "<title",  "<b",      "<body", "<br",  "<p",
    "<!--",
};

bool startsLikeHtml(Bytes body) {
    const auto isBlank = [](std::uint8_t c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    };
    const auto start = std::find_if_not(body.begin(), body.end(), isBlank);
    // Leading white space is skipped, so "  \n<HTML>" is tested from its "<".
    const Bytes text = body.subspan(static_cast<std::size_t>(start - body.begin()));
    for (const std::string_view opening : kHtmlOpenings) {
        // At least one byte must follow the opening, for the space-or-">" test.
        if (text.size() <= opening.size()) continue;
        const bool same =
            std::equal(opening.begin(), opening.end(), text.begin(),
                       [](char want, std::uint8_t got) { return want == std::tolower(got); });
        const std::uint8_t next = text[opening.size()];
        // "<HTML>" matches "<html" without regard to case, while "<abbr>" fails "<a" because 'b'
        // follows it.
        if (same && (next == ' ' || next == '>')) return true;
    }
    return false;
}

struct ExtensionType {
    std::string_view extension;
    std::string_view type;
};

// Matching is exact and case-sensitive, so "CSS" is not found and gets text/html.
constexpr ExtensionType kExtensionTypes[] = {
    {"bin", "application/octet-stream"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

}  // namespace

std::string_view sniffContentType(Bytes body) {
    // The first fully matching entry wins, so the order in the table matters. Two-part entries
    // come before one-part entries that share their first pattern: webm before matroska, CR2
    // before TIFF, and the zip-based formats before plain zip.
    for (const Signature& signature : kSignatures) {
        if (std::all_of(signature.parts.begin(), signature.parts.end(),
                        [&](const Magic& part) { return matches(body, part); })) {
            return signature.type;
        }
    }
    if (startsLikeHtml(body)) return "text/html";
    return {};
}

std::string_view contentTypeForExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // Without a dot the whole path is compared, so "css" alone gives text/css. rfind also finds
    // dots in folder names: "a.b/c" yields "b/c" and falls back to text/html.
    const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    for (const ExtensionType& entry : kExtensionTypes) {
        if (entry.extension == extension) return entry.type;
    }
    return "text/html";
}

std::string_view contentTypeFor(std::string_view requestedPath, Bytes body) {
    // SVG files are text and could sniff as text/xml or as HTML, so their extension decides.
    if (!requestedPath.ends_with(".svg")) {
        const std::string_view sniffed = sniffContentType(body);
        if (!sniffed.empty() && sniffed != "text/plain") return sniffed;
    }
    return contentTypeForExtension(requestedPath);
}

}  // namespace fk
