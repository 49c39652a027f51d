#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "core/base/result.hpp"

namespace fk {

// Refuses a path with a ".." component; requests are checked with this while they are decoded.
Status refuseParentTraversal(std::string_view path);

// The path as its sequence of components: repeated separators and "." components removed.
std::string normalizeComponents(std::string_view path);

// The files the user chose in a dialog during this run: the only ones that may be read or
// written. Paths are byte strings, compared literally. Safe to share between threads.
class FileAccessList {
  public:
    // Allows the path as chosen (normalised) and, when a file exists there now, its canonical
    // form. Fails for a path that is not valid UTF-8, which is still allowed.
    Status add(const std::string& chosenPath);

    // Succeeds when the path, or its canonical form when a file exists there, was allowed.
    Status check(const std::string& path) const;

  private:
    mutable std::mutex mutex_;
    std::set<std::string> allowed_;
};

}  // namespace fk
