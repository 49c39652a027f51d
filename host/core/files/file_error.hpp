#pragma once

#include <string>
#include <variant>

#include "core/base/result.hpp"

namespace fk {

// A failed operation on a file, in the manner of fmt's system_error: the system's error number
// and the file's path, which also make up the text the interface shows.
struct FileError {
    int errnum = 0;     // 0 for a refusal of our own, told by `cause`
    std::string path;   // the file, when it could not be reached by this name; empty when the
                        // failure came after it was opened, and the text is the cause alone
    std::string cause;  // our own words in place of the system's text, when there are any

    // "path: <path>: <cause>", or the cause alone: "No space left on device (os error 28)".
    std::string text() const;
    // The failure as the interface shows it.
    Error asError() const { return Error{text()}; }
};

template <typename T>
using FileResult = Result<T, FileError>;
using FileStatus = FileResult<std::monostate>;

// The C library's English text for a system error and its number, whatever language the desktop
// chose: "No such file or directory (os error 2)".
std::string osErrorText(int errnum);

// A failure that concerns the file by its name: the system's, or a refusal in words of our own.
FileError pathError(std::string path, int errnum);
FileError pathError(std::string path, std::string cause);

// A failure on a file that was opened already: its text is the system's alone.
FileError causeError(int errnum);

}  // namespace fk
