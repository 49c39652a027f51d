#pragma once

#include <string>
#include <string_view>

namespace fk {

// The text with its control characters (C0, DEL and the C1 range U+0080 to U+009F) and its
// Unicode format characters (such as U+202E, which turns the rest of a line around) written as
// escapes such as \n, \x1b or \u202e: text from outside then cannot split a log line, send
// commands to the terminal that shows it, or make a line read as something it is not.
std::string escapeControlCharacters(std::string_view text);

}  // namespace fk
