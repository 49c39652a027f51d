// The fast reading of a write request's byte list agrees with a plain JSON reading of the whole
// request, and takes every list the page writes.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/bridge/byte_list.hpp"

using nlohmann::json;

namespace {

bool isByteList(const json& value) {
    if (!value.is_array()) return false;
    for (const json& item : value) {
        if (!item.is_number_unsigned() || item.get<std::uint64_t>() > 255) return false;
    }
    return true;
}

// JSON.stringify writes keys without escapes unless they hold a quote, a backslash or a control.
bool hasPlainKeys(const json& object) {
    for (const auto& [key, value] : object.items()) {
        if (json(key).dump().find('\\') != std::string::npos) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const json whole = json::parse(text, nullptr, false);
    if (const std::optional<fk::SplitRequest> split = fk::splitByteList(text)) {
        const json rest = json::parse(split->rest, nullptr, false);
        // The cut-out list was valid JSON in a value's place, so the rest parses exactly when
        // the whole does, and the two differ only in that list.
        if (rest.is_discarded() != whole.is_discarded()) std::abort();
        if (whole.is_discarded()) return 0;
        json expected = whole;
        expected["contents"] = json::array();
        if (rest != expected) std::abort();
        if (whole["contents"] !=
            json(std::vector<std::uint8_t>(split->bytes.begin(), split->bytes.end()))) {
            std::abort();
        }
    } else if (whole.is_object() && whole.contains("contents") && isByteList(whole["contents"]) &&
               hasPlainKeys(whole) && !fk::splitByteList(whole.dump())) {
        // A request as the page writes it must never miss the fast path.
        std::abort();
    }
    return 0;
}
