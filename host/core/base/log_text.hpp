#pragma once

#include <string>
#include <string_view>

namespace fk {

// The text with its control characters (C0, DEL and the C1 range U+0080 to U+009F) written as
// escapes such as \n or \x1b: text from outside then cannot split a log line or send commands to
// the terminal that shows it.
std::string escapeControlCharacters(std::string_view text);

}  // namespace fk
