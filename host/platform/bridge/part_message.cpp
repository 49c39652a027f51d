/*
 * Turns a part message from the page's channel into a PartMessage. Each field is read through
 * helpers that give empty text or zero for a property that is absent or of the wrong kind.
 * Callback ids count only as a pair, and only when each is a whole number that fits an unsigned
 * 32-bit value.
 */
#include "platform/bridge/part_message.hpp"

#include <cmath>
#include <limits>

#include "platform/base/gobject_ptr.hpp"

namespace fk {
namespace {

using Value = GObjectPtr<JSCValue>;

Value property(JSCValue* object, const char* name) {
    return Value(jsc_value_object_get_property(object, name));
}

std::string textOf(JSCValue* value) {
    if (!jsc_value_is_string(value)) return {};
    g_autofree char* text = jsc_value_to_string(value);
    return text ? text : "";
}

// A callback id: a whole number that fits 32 bits without a sign.
std::optional<std::uint32_t> idOf(JSCValue* value) {
    if (!jsc_value_is_number(value)) return std::nullopt;
    const double number = jsc_value_to_double(value);
    // For example, 7 is kept, while 7.5, -1 and 4294967296 are refused; NaN is refused because
    // trunc(NaN) never equals NaN, and infinity is refused because it is above the maximum.
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max() ||
        std::trunc(number) != number) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

}  // namespace

bool isPartMessage(JSCValue* message) {
    return jsc_value_is_object(message) && jsc_value_object_has_property(message, "upload");
}

PartMessage readPartMessage(JSCValue* message) {
    PartMessage part;
    part.key.page = textOf(property(message, "page").get());
    part.key.upload = jsc_value_to_int32(property(message, "upload").get());
    part.number = jsc_value_to_int32(property(message, "part").get());
    part.text = textOf(property(message, "text").get());
    part.last = jsc_value_to_boolean(property(message, "last").get());
    const std::optional<std::uint32_t> success = idOf(property(message, "callback").get());
    const std::optional<std::uint32_t> failure = idOf(property(message, "error").get());
    // A refusal can only be answered with both ids, so one valid id next to an invalid one leaves
    // callbacks empty.
    if (success && failure) part.callbacks = CallbackIds{*success, *failure};
    return part;
}

}  // namespace fk
