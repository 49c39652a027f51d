#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace fk {

// The saves that are running, so that the program can wait for them before it exits: the exit
// would cut a file that is being written in place short. Safe to share between threads.
class WritesInFlight {
  public:
    // Counts one save for as long as it lives.
    class Hold {
      public:
        explicit Hold(WritesInFlight& writes);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

      private:
        WritesInFlight& writes_;
    };

    // Waits until no save runs, for at most `limit`; false when one still runs then.
    bool waitUntilDone(std::chrono::milliseconds limit);

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    int running_ = 0;
};

}  // namespace fk
