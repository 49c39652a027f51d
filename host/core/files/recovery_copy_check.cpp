/*
 * Parses the text as JSON and accepts it only as an object with the format marker, a string name,
 * a numeric time and an object mod; otherwise it returns the reason.
 */
#include "core/files/recovery_copy_check.hpp"

#include <nlohmann/json.hpp>

namespace fk {
namespace {

using nlohmann::json;

// Null when the key is absent, so each check below tests presence before type.
const json* member(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool isOurs(const json& copy) {
    if (!copy.is_object()) return false;
    const json* format = member(copy, "format");
    const json* name = member(copy, "name");
    const json* time = member(copy, "time");
    const json* mod = member(copy, "mod");
    return format && format->is_string() &&
           format->get_ref<const std::string&>() == kRecoveryFormat && name && name->is_string() &&
           time && time->is_number() && mod && mod->is_object();
}

}  // namespace

std::optional<std::string> refuseRecoveryCopy(std::string_view text) {
    // With exceptions off, bad or cut-off text yields a discarded value instead of throwing.
    const json copy = json::parse(text, nullptr, false);
    if (copy.is_discarded()) return "it is cut off or not JSON";
    if (!isOurs(copy)) return "it is not a recovery copy of this program";
    return std::nullopt;
}

}  // namespace fk
