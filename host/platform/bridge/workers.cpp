/*
 * Runs std::function tasks on worker threads or on the main loop. Each task is wrapped in a heap
 * copy so that it can pass through GLib's pointer-based queues. The copy is run under guarded, so
 * an exception stays inside its task, and it is deleted afterwards.
 */
#include "platform/bridge/workers.hpp"

#include <stdexcept>
#include <string>

#include "platform/base/guarded.hpp"

namespace fk {
namespace {

using Task = std::function<void()>;

void runTask(gpointer data) {
    guarded("background task", [data] { (*static_cast<Task*>(data))(); });
}

void deleteTask(gpointer data) { delete static_cast<Task*>(data); }

}  // namespace

WorkerPool::WorkerPool() {
    GError* error = nullptr;
    pool_ = g_thread_pool_new(
        [](gpointer data, gpointer) {
            // The worker owns the copy, so it deletes it right after running it.
            runTask(data);
            deleteTask(data);
        },
        nullptr, static_cast<gint>(g_get_num_processors()), FALSE, &error);
    // Without a pool nothing could be served, so construction fails and carries GLib's message
    // when one was given.
    if (!pool_) {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot start the worker threads: " + message);
    }
}

WorkerPool::~WorkerPool() { g_thread_pool_free(pool_, TRUE, FALSE); }

void WorkerPool::submit(Task task) {
    g_autoptr(GError) error = nullptr;
    if (!g_thread_pool_push(pool_, new Task(std::move(task)), &error)) {
        // The task stays queued for the worker threads that already run.
        logFailure("starting another worker thread", error ? error->message : "unknown error");
    }
}

void invokeOnMainThread(Task work) {
    // With a null context the default main context is used, and the high priority puts the task
    // ahead of default-priority sources. deleteTask frees the copy once the source is done.
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_HIGH,
        [](gpointer data) -> gboolean {
            runTask(data);
            return G_SOURCE_REMOVE;
        },
        new Task(std::move(work)), deleteTask);
}

}  // namespace fk
