// The embedded interface table: its raw and compressed sizes, and the time to decompress every
// entry once (the median of repeated passes, each entry through the store's own reader).
// Prints one JSON object.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/assets/asset_store.hpp"

namespace {

constexpr int kPasses = 31;

struct Sizes {
    std::size_t raw = 0;
    std::size_t largest = 0;
};

// Decompresses every entry once, as a request would.
Sizes readEveryEntry(const fk::AssetStore& assets) {
    Sizes sizes;
    for (const fk::AssetEntry& entry : assets.entries()) {
        const auto body = assets.read(entry.key);
        if (!body)
            throw std::runtime_error("an entry does not decompress: " + std::string(entry.key));
        sizes.raw += body->size();
        sizes.largest = std::max(sizes.largest, body->size());
    }
    return sizes;
}

}  // namespace

int main() {
    try {
        const fk::AssetStore& assets = fk::builtInAssets();
        std::size_t compressed = 0;
        for (const fk::AssetEntry& entry : assets.entries()) compressed += entry.compressed.size();
        Sizes sizes;
        std::vector<double> passesMs;
        for (int pass = 0; pass < kPasses; ++pass) {
            const auto start = std::chrono::steady_clock::now();
            sizes = readEveryEntry(assets);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            passesMs.push_back(took.count());
        }
        std::nth_element(passesMs.begin(), passesMs.begin() + kPasses / 2, passesMs.end());
        const nlohmann::json figures = {
            {"assets_entries", assets.entries().size()},
            {"assets_raw_bytes", sizes.raw},
            {"assets_compressed_bytes", compressed},
            {"assets_largest_raw_bytes", sizes.largest},
            {"assets_decompress_all_ms", passesMs[kPasses / 2]},
        };
        std::cout << figures.dump() << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "bench_asset_table: " << failure.what() << std::endl;
        return 1;
    }
}
