#pragma once

#include <cstdint>

namespace fk::e2e {

// The proportional set size, in kB, of this process and all its descendants (the web view's
// web and network processes among them), as the benchmarks' memory figure counts it.
std::int64_t processTreePssKb();

}  // namespace fk::e2e
