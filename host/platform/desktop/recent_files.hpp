#pragma once

#include <string>

#include "core/app/host_context.hpp"

namespace fk {

// The desktop's recently-used list: mod files that were read or written successfully appear
// under Recent in file choosers and in the desktop's search.
class RecentFiles {
  public:
    explicit RecentFiles(const AppIdentity& identity);

    // From any thread: adds a file that was read or written successfully, by its canonical path,
    // when it is a mod file; any other file is left out.
    void remember(const std::string& path) const;

  private:
    std::string appName_;
    std::string appExec_;
};

}  // namespace fk
