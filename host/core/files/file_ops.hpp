#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/files/chosen_file.hpp"
#include "core/files/file_error.hpp"

namespace fk {

// The largest file that is read as text: the interface holds a file several times over.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{256} << 20;

// The whole chosen regular file decoded as UTF-8, unchanged (byte-order mark and line ends
// kept); `path` is the path the request named it by. Errors: "path: <path>: <strerror text> (os
// error N)", "path: <path>: stream did not contain valid UTF-8", "path: <path>: " with why a
// folder, device, pipe, socket or a file over kMaxTextFileBytes is not read, or "path not
// allowed on the configured scope: <path>" when a link or another file took the chosen one's
// name.
FileResult<std::string> readFileText(const std::string& path, const ChosenFile& chosen);
// The file at `path` as if it had been chosen just now.
FileResult<std::string> readFileText(const std::string& path);

// Replaces the chosen file's content with `bytes`, or creates it where nothing has its name;
// `path` is the path the request named it by. Like GLib's g_file_replace, the bytes go to a new
// file in the same folder that is flushed and renamed over the chosen file's name (a link that
// was chosen stays a link) when that keeps the file as it was: its owner, group, permission bits,
// extended attributes and ACLs are copied onto the new file first. A file with other names, one
// whose identity does not take, or one whose folder refuses the new file or the rename is written
// in place, safely (see saveInPlace): no failure leaves a mixed or cut-off file. Anything but a
// regular file (a folder, device, pipe or socket) is refused before it is opened. Errors: "path:
// <path>: <cause>" when the file cannot be opened or created or is not a regular file, the cause
// alone when writing fails after that, followed by what became of the file when it was being
// written in place; "path not allowed on the configured scope: <path>" when a link or another file
// took the chosen one's name. The answer is the file now at the name: the chosen one from now on.
FileResult<FileId> writeFileBytes(const std::string& path, const ChosenFile& chosen,
                                  std::string_view bytes);
// The file at `path` as if it had been chosen just now.
FileStatus writeFileBytes(const std::string& path, std::string_view bytes);

}  // namespace fk
