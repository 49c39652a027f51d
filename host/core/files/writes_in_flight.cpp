/*
 * Each Hold raises the shared count under the mutex and lowers it when destroyed. The last one out
 * wakes every waiter, and waitUntilDone rechecks the count against its time limit.
 */
#include "core/files/writes_in_flight.hpp"

namespace fk {

WritesInFlight::Hold::Hold(WritesInFlight& writes) : writes_(writes) {
    const std::lock_guard lock(writes_.mutex_);
    ++writes_.running_;
}

WritesInFlight::Hold::~Hold() {
    const std::lock_guard lock(writes_.mutex_);
    if (--writes_.running_ == 0) writes_.done_.notify_all();
}

bool WritesInFlight::waitUntilDone(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, limit, [this] { return running_ == 0; });
}

}  // namespace fk
