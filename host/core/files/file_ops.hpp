#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/files/file_error.hpp"

namespace fk {

// The largest file that is read as text: the interface holds a file several times over.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{256} << 20;

// The whole regular file decoded as UTF-8, unchanged (byte-order mark and line ends kept).
// Errors: "path: <path>: <strerror text> (os error N)", "path: <path>: stream did not contain
// valid UTF-8", or "path: <path>: " with why a folder, device, pipe, socket or a file over
// kMaxTextFileBytes is not read.
FileResult<std::string> readFileText(const std::string& path);

// Replaces the file's content with `bytes`. Like GLib's g_file_replace, the bytes go to a new
// file in the same folder that is flushed and renamed over the target (through symbolic links)
// when that keeps the file as it was: its owner, group, permission bits, extended attributes and
// ACLs are copied onto the new file first. A file with other names, one whose identity does not
// take, or one whose folder refuses the new file or the rename is written in place, safely (see
// saveInPlace): no failure leaves a mixed or cut-off file. Anything but a regular file (a folder,
// device, pipe or socket) is refused before it is opened. Errors: "path: <path>: <cause>" when
// the file cannot be opened or created or is not a regular file, the cause alone when writing
// fails after that, followed by what became of the file when it was being written in place.
FileStatus writeFileBytes(const std::string& path, std::string_view bytes);

}  // namespace fk
