/*
 * Builds the texts of file errors, with system messages always in the C locale.
 */
#include "core/files/file_error.hpp"

#include <locale.h>

#include <cstring>

namespace fk {

std::string osErrorText(int errnum) {
    // Made once and kept for the whole process.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t{});
    return std::string(strerror_l(errnum, english)) + " (os error " + std::to_string(errnum) + ")";
}

std::string FileError::text() const {
    const std::string told = cause.empty() ? osErrorText(errnum) : cause;
    // An empty path gives the cause alone.
    return path.empty() ? told : "path: " + path + ": " + told;
}

FileError pathError(std::string path, int errnum) { return {errnum, std::move(path), {}}; }

FileError pathError(std::string path, std::string cause) {
    return {0, std::move(path), std::move(cause)};
}

FileError causeError(int errnum) { return {errnum, {}, {}}; }

}  // namespace fk
