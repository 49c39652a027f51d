#pragma once

#include <string>

#include "core/bridge_protocol.hpp"
#include "core/host_context.hpp"

namespace fk {

// The desktop's recently-used list: mod files that were read or written successfully appear
// under Recent in file choosers and in the desktop's search.
class RecentFiles {
  public:
    explicit RecentFiles(const AppIdentity& identity);

    // From any thread: adds the file of a read or a write that succeeded; other requests and
    // failures change nothing.
    void remember(const Request& request, const Answer& answer) const;

  private:
    std::string appName_;
    std::string appExec_;
};

}  // namespace fk
