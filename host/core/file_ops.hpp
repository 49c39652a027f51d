#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"

namespace fk {

// The whole file decoded as UTF-8, unchanged (byte-order mark and line ends kept).
// Errors: "path: <path>: <strerror text> (os error N)" or
// "path: <path>: stream did not contain valid UTF-8".
Result<std::string> readFileText(const std::string& path);

// Replaces the file's content with `bytes` without ever leaving it half written: the bytes go to
// a new file in the same folder, which is flushed and renamed over the target (through symbolic
// links, keeping the old permission bits). Devices, FIFOs and files in folders that refuse new
// files are written in place. Errors: "path: <path>: <cause>" when the file cannot be opened or
// created, the cause alone when writing fails after that.
Status writeFileBytes(const std::string& path, std::string_view bytes);

}  // namespace fk
