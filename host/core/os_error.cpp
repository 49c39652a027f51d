/*
 * Builds the host's error texts: the system message under the C locale with its number appended,
 * either alone or after a path prefix.
 */
#include "core/os_error.hpp"

#include <locale.h>

#include <cstring>

namespace fk {

std::string osErrorText(int errnum) {
    // Made once and kept for the program's life, so the messages are the C locale's, whatever
    // locale the environment asks for.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t{});
    return std::string(strerror_l(errnum, english)) + " (os error " + std::to_string(errnum) + ")";
}

Error pathError(const std::string& path, std::string_view cause) {
    return Error{"path: " + path + ": " + std::string(cause)};
}

Error pathError(const std::string& path, int errnum) {
    return pathError(path, osErrorText(errnum));
}

Error causeError(int errnum) { return Error{osErrorText(errnum)}; }

}  // namespace fk
