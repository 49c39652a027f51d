#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"

namespace fk {

// The C library's English text for a system error and its number, whatever language the desktop
// chose: "No such file or directory (os error 2)".
std::string osErrorText(int errnum);

// "path: <path>: <cause>", the form of every failure that concerns one named file.
Error pathError(const std::string& path, std::string_view cause);
Error pathError(const std::string& path, int errnum);

// The system error's text alone, for failures after the file was opened.
Error causeError(int errnum);

}  // namespace fk
