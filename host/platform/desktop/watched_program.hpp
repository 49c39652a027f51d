#pragma once

#include <string>
#include <vector>

#include "core/bridge/link_opener.hpp"

namespace fk {

// Starts a program found on PATH, with its standard streams on /dev/null and without a shell,
// and returns at once. The main loop watches it: `ended` runs there once it has exited, with
// whether its status was 0, or at once with false when it cannot be started. No thread waits for
// it, so it may stay in the foreground as long as it likes.
void runWatched(const std::vector<std::string>& argv, ProgramEnded ended);

}  // namespace fk
