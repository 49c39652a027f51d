#pragma once

#include <cerrno>

namespace fk {

// Calls a system call again for as long as a signal interrupts it (-1 with EINTR), as fmt's
// FMT_RETRY does: its first result that is not an interruption.
template <typename Call>
auto retryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

}  // namespace fk
