#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

// One interface file as the build compressed it: a brotli stream under "/" + relative path.
struct AssetEntry {
    std::string_view key;
    std::span<const std::uint8_t> compressed;
};

struct AssetResponse {
    std::vector<std::uint8_t> body;
    std::string contentType;
};

// The compiled-in interface files. Entries are sorted by key; lookup is by exact key only.
class AssetStore {
  public:
    explicit AssetStore(std::span<const AssetEntry> sortedEntries) : entries_(sortedEntries) {}

    // The decompressed bytes of the entry, decompressed afresh on every call; nothing when the
    // key is absent or its stream does not decompress.
    std::optional<std::vector<std::uint8_t>> read(std::string_view key) const;

    // Answers a request URI of the application origin, with the fallbacks that let the
    // screens' paths load directly. Writes one line to `log` before the ".html" fallback.
    std::optional<AssetResponse> answer(std::string_view uri, std::string_view origin,
                                        std::ostream& log) const;

    std::span<const AssetEntry> entries() const { return entries_; }

  private:
    std::span<const AssetEntry> entries_;
};

// The path of a request, as the lookup uses it: query and fragment cut, origin removed, one
// trailing "/" removed, percent-decoded as UTF-8 (invalid sequences become U+FFFD), and
// "index.html" for the root; without its leading "/".
std::string requestPath(std::string_view uri, std::string_view origin);

// The table generated from the interface's build output.
const AssetStore& builtInAssets();

}  // namespace fk
