#pragma once

#include <glib.h>

#include <functional>
#include <future>

namespace fk {

// Runs tasks on GLib's thread pool, one thread per processor core.
class WorkerPool {
  public:
    WorkerPool();
    // Drops the tasks not yet started; those running are left to finish on their own.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> task);

  private:
    GThreadPool* pool_;
};

// Queues `work` on the main thread's loop at high priority; returns at once.
void invokeOnMainThread(std::function<void()> work);

// From a worker: runs `work` on the main thread and waits for its result.
template <typename Work>
auto runOnMainThreadAndWait(Work work) -> decltype(work()) {
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto result = task.get_future();
    invokeOnMainThread([&task] { task(); });
    return result.get();
}

}  // namespace fk
