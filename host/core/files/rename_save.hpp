#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/files/chosen_file.hpp"
#include "core/files/file_error.hpp"

namespace fk {

// The file as it is before a save: its state and an open descriptor to copy its attributes from.
struct OldFile {
    const struct stat& info;
    int fd;
};

// Saves through a temporary file in the open `folder` (at `folderPath`) that is flushed and
// renamed to `name` there. An existing file (`old`) is replaced and kept as it was: the
// temporary file takes its owner, group, permission bits, extended attributes and ACLs first.
// Without one, the name must still be free: nothing that took it is replaced. The answer is the
// new file; nothing when one of them does not take or a step of the folder's failed: the caller
// then writes in place, the temporary file being gone by then.
std::optional<FileResult<FileId>> replaceByRename(int folder, const std::string& folderPath,
                                                  const std::string& name,
                                                  std::optional<OldFile> old,
                                                  std::string_view bytes);

}  // namespace fk
