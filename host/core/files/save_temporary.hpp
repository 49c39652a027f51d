#pragma once

#include <cerrno>
#include <string>

#include "core/files/file_error.hpp"
#include "core/files/unique_fd.hpp"

namespace fk {

// What the calls below answer once the program has begun to exit: a save then stops without
// touching its target, since the process may end at any moment.
inline constexpr int kProgramEnding = ECANCELED;

// A new file beside the one a save replaces. Nobody sees it before it takes the target's place,
// and it does not outlive the program: it has no name at all where the file system allows
// (O_TMPFILE); otherwise it has a hidden ".fk-save-" name, removed on every way out, including
// the program's exit while a worker is still writing it.
class SaveTemporary {
  public:
    // A new file in the open `folder`, which lies at `folderPath`: read and write permission for
    // all, less the umask, as a new file of the user's gets. Nameless where possible, else named;
    // the system's error when the folder takes no new file.
    static FileResult<SaveTemporary> create(int folder, const std::string& folderPath);
    static FileResult<SaveTemporary> createNameless(int folder, const std::string& folderPath);
    static FileResult<SaveTemporary> createNamed(int folder, const std::string& folderPath);

    SaveTemporary(SaveTemporary&& other) noexcept;
    SaveTemporary& operator=(SaveTemporary&&) = delete;
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;
    ~SaveTemporary();

    int fd() const { return fd_.get(); }

    // Renames the file over `name` in its folder; on failure the error of the step that failed,
    // with the target untouched (kProgramEnding once the program is exiting).
    FileStatus replace(const std::string& name);
    // As replace, but only while nothing has the name: EEXIST when something took it.
    FileStatus place(const std::string& name);

  private:
    SaveTemporary(UniqueFd folder, std::string folderPath, UniqueFd fd, std::string name);
    // Gives a nameless file its hidden name, so that it can be renamed.
    FileStatus giveName();
    FileStatus moveTo(const std::string& name, unsigned flags);
    std::string pathOf(const std::string& name) const { return folderPath_ + "/" + name; }

    UniqueFd folder_;
    std::string folderPath_;
    UniqueFd fd_;
    std::string name_;  // the hidden name while the file has one
};

}  // namespace fk
