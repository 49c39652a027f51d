#pragma once

#include <string>

#include "core/app/host_context.hpp"

namespace fk {

// The desktop's recently-used list: mod files that were read or written successfully appear
// under Recent in file choosers and in the desktop's search.
class RecentFiles {
  public:
    explicit RecentFiles(const AppIdentity& identity);

    // From any thread: adds a file that was read or written successfully.
    void remember(const std::string& path) const;

  private:
    std::string appName_;
    std::string appExec_;
};

}  // namespace fk
