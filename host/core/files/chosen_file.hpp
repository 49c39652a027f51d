#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "core/files/file_error.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {

// One object of the file system, whatever names it has.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

FileId idOf(const struct stat& info);

// What a choice grants: the file found, when it was chosen, in a folder under a name. A symbolic
// link that was chosen grants the file it named then, never what it names later, and a link that
// named nothing grants nothing.
struct ChosenFile {
    std::string folder;              // absolute, links resolved
    std::optional<FileId> folderId;  // none when the folder did not exist: nothing is granted
    std::string name;                // the file's name in the folder
    std::optional<FileId> file;      // none when nothing was there: a new file may be created
};

// The refusal of a path nobody chose, or of something other than the chosen file at its name.
FileError notAllowed(const std::string& path);

// Why a file of this kind is neither read nor written; success for a regular file.
FileStatus refuseKind(const std::string& path, const struct stat& info);

// The chosen file's folder, opened and checked to be the one chosen. Errors name `path`, the
// path as the request gave it.
FileResult<UniqueFd> openChosenFolder(const ChosenFile& chosen, const std::string& path);

struct OpenedFile {
    UniqueFd fd;
    struct stat info;
};

// Opens the chosen regular file in its open `folder` with `flags`, never through a link, and
// checks that it is the object chosen: looked at first, so that no pipe or device is opened,
// and again once open. ENOENT (with the path) when nothing has the name; a link or another file
// there is refused as not allowed.
FileResult<OpenedFile> openChosen(int folder, const ChosenFile& chosen, const std::string& path,
                                  int flags);

}  // namespace fk
