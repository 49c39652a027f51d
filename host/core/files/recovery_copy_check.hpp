#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fk {

// What marks a recovery copy as one of this program's: a JSON object written by the page, with
// "format" set to this text, the mod's "name", the "time" it was written (milliseconds since the
// epoch) and the "mod" itself.
inline constexpr std::string_view kRecoveryFormat = "fk-mod-tool recovery copy";

// Why the text is not a recovery copy that can be offered (cut off, not JSON, another program's
// file); nothing when it is one.
std::optional<std::string> refuseRecoveryCopy(std::string_view text);

}  // namespace fk
