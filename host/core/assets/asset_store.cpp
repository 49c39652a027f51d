/*
 * Serves the compiled-in interface files. answer turns a request URI into a path with requestPath
 * and tries a fixed list of keys. read finds each key by binary search over the sorted table and
 * brotli-decompresses that entry afresh, with nothing cached. The content type comes from
 * contentTypeFor, using the requested path and the bytes found.
 */
#include "core/assets/asset_store.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "core/assets/content_type.hpp"
#include "core/base/log_text.hpp"
#include "core/base/utf8.hpp"

namespace fk {
namespace {

std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> stream) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!decoder) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::size_t availableIn = stream.size();
    const std::uint8_t* nextIn = stream.data();
    for (;;) {
        // Output is collected 16 KiB at a time. The whole stream is given as input at once, so
        // NEEDS_MORE_INPUT means the stream is truncated and gives nothing, as does an error.
        std::uint8_t chunk[16384];
        std::size_t availableOut = sizeof chunk;
        std::uint8_t* nextOut = chunk;
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(
            decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
        out.insert(out.end(), chunk, nextOut);
        if (result == BROTLI_DECODER_RESULT_SUCCESS) return out;
        if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; a "%" not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // i + 2 < size checks that both digits exist before they are read.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return bytes;
}

std::string asKey(std::string_view candidate) {
    return candidate.starts_with('/') ? std::string(candidate) : "/" + std::string(candidate);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> AssetStore::read(std::string_view key) const {
    // Requires entries_ to be sorted by key, as the constructor's parameter name demands;
    // otherwise an existing key can be missed.
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](const AssetEntry& entry, std::string_view wanted) { return entry.key < wanted; });
    if (found == entries_.end() || found->key != key) return std::nullopt;
    return decompress(found->compressed);
}

std::string requestPath(std::string_view uri, std::string_view origin) {
    std::string_view path = uri.substr(0, uri.find_first_of("?#"));
    // A URI outside the origin gives an empty path, which is served as "index.html".
    path = path.starts_with(origin) ? path.substr(origin.size()) : std::string_view{};
    if (path.ends_with('/')) path.remove_suffix(1);
    const std::string decoded = toUtf8Lossy(percentDecode(path));
    return decoded.empty() ? "index.html" : decoded.substr(1);
}

std::optional<AssetResponse> AssetStore::answer(std::string_view uri, std::string_view origin,
                                                std::ostream& log) const {
    const std::string path = requestPath(uri, origin);
    std::optional<std::vector<std::uint8_t>> body = read(asKey(path));
    if (!body) {
        // The path is decoded from the URI and may hold control characters, so they are escaped
        // before logging.
        const std::string shown = escapeControlCharacters(path);
        log << "Asset `" << shown << "` not found; fallback to " << shown << ".html" << std::endl;
        body = read(asKey(path + ".html"));
    }
    if (!body) body = read(asKey(path + "/index.html"));
    // For "editor" the keys tried are "/editor", "/editor.html", "/editor/index.html", and finally
    // "/index.html".
    if (!body) body = read("/index.html");
    if (!body) return std::nullopt;
    // The type comes from the requested path, not the key that was found. When the body is served
    // from a fallback, sniffing the body decides, and otherwise the extension lookup falls back to
    // text/html.
    std::string contentType(contentTypeFor(path, *body));
    return AssetResponse{std::move(*body), std::move(contentType)};
}

}  // namespace fk
