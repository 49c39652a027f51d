#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/files/file_error.hpp"

namespace fk {

// The file as it is before a save: its state and an open descriptor to copy its attributes from.
struct OldFile {
    const struct stat& info;
    int fd;
};

// Saves through a temporary file beside `file` that is flushed and renamed over it. An existing
// file (`old`) is kept as it was: the temporary file takes its owner, group, permission bits,
// extended attributes and ACLs first. Nothing when one of them does not take or a step of the
// folder's failed: the caller then writes in place, the temporary file being gone by then.
std::optional<FileStatus> replaceByRename(const std::string& file, std::optional<OldFile> old,
                                          std::string_view bytes);

}  // namespace fk
