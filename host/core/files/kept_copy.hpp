#pragma once

#include <sys/types.h>

#include <string>

#include "core/files/file_error.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {

// The old content of a file that is written in place, kept in a file of its own until the new
// content is on the disk: beside the file, or in the user's state folder
// ($XDG_STATE_HOME/fk-mod-tool/) when the file's folder takes no copy. The copy is not removed
// with this object: after a crash it still holds the old content.
class KeptCopy {
  public:
    // Copies the first `length` bytes of the open file `file`, which lies in `folder`, and
    // flushes the copy to the disk.
    static FileResult<KeptCopy> keep(int file, off_t length, const std::string& folder);

    // Writes the old content back over `file` from its start, cuts it to the old length and
    // flushes it.
    FileStatus restore(int file) const;

    // Removes the copy; once the new content is on the disk, or the old one back.
    void discard();

    const std::string& path() const { return path_; }

  private:
    KeptCopy(UniqueFd fd, std::string path, off_t length);

    UniqueFd fd_;
    std::string path_;
    off_t length_;
};

}  // namespace fk
