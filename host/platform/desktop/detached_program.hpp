#pragma once

#include <string>
#include <vector>

namespace fk {

// Starts a program found on PATH, with its standard streams on /dev/null and without a shell,
// and returns at once: true when it could be started. The program runs on its own and the
// system reaps it, so it may stay in the foreground as long as it likes.
bool startDetached(const std::vector<std::string>& argv);

}  // namespace fk
