#pragma once

#include <optional>
#include <string>

#include "core/files/unique_fd.hpp"

namespace fk {

// The lock that makes a recovery copy its program's own while that program runs: an exclusive
// flock on "<id>.lock" beside the copy, held on an open descriptor. The system lets go of it
// however the program ends, so a copy whose lock can be taken was left by a program that ended.
// Nothing when another program holds it, or when the file cannot be opened.
// `fresh` creates a new lock file and fails when one exists (a new copy's own id).
std::optional<UniqueFd> takeRecoveryLock(const std::string& lockPath, bool fresh);

}  // namespace fk
