#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "core/base/result.hpp"
#include "core/files/chosen_file.hpp"

namespace fk {

// Refuses a path with a ".." component; requests are checked with this while they are decoded.
Status refuseParentTraversal(std::string_view path);

// The path as its sequence of components: repeated separators and "." components removed.
std::string normalizeComponents(std::string_view path);

// What choosing `path` grants now: the file it names, through a link, or else the name in its
// folder.
ChosenFile chooseFile(const std::string& path);

// The files the user chose during this run: the only ones that may be read or written. Paths
// are byte strings, compared literally. Safe to share between threads.
class FileAccessList {
  public:
    // Allows the path as chosen (normalised) and, when a file exists there now, its canonical
    // form: both grant the file found there now (see chooseFile). Fails for a path that is not
    // valid UTF-8, which is still allowed.
    Status add(const std::string& chosenPath);

    // What the path grants: the path as allowed, or else its canonical form when a file exists
    // there.
    Result<ChosenFile> check(const std::string& path) const;

    // The chosen file was saved: the file now at its name (a new one after a rename, or the one
    // a save created) is the chosen one from now on.
    void saved(const ChosenFile& chosen, FileId now);

  private:
    mutable std::mutex mutex_;
    std::map<std::string, ChosenFile> allowed_;
};

}  // namespace fk
