/*
 * Runs tasks either on a GLib thread pool with one thread per processor or on the default main
 * context at high priority. Each task is moved to the heap, run with std::exception caught and
 * logged, and then deleted by the worker or by the main context's destroy notify.
 */
#include "platform/workers.hpp"

#include <iostream>
#include <stdexcept>

namespace fk {
namespace {

using Task = std::function<void()>;

// Nothing may unwind into GLib.
void runGuarded(const Task& task) {
    try {
        task();
    } catch (const std::exception& failure) {
        std::cerr << "background task failed: " << failure.what() << std::endl;
    }
}

void deleteTask(gpointer data) { delete static_cast<Task*>(data); }

}  // namespace

WorkerPool::WorkerPool() {
    GError* error = nullptr;
    pool_ = g_thread_pool_new(
        [](gpointer data, gpointer) {
            runGuarded(*static_cast<Task*>(data));
            deleteTask(data);
        },
        nullptr, static_cast<gint>(g_get_num_processors()), FALSE, &error);
    if (!pool_) {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot start the worker threads: " + message);
    }
}

// With immediate TRUE, queued tasks that have not started are not run, and with wait FALSE the
// call does not wait for running ones.
WorkerPool::~WorkerPool() { g_thread_pool_free(pool_, TRUE, FALSE); }

void WorkerPool::submit(Task task) {
    g_thread_pool_push(pool_, new Task(std::move(task)), nullptr);
}

// If the caller already owns the default context the task runs at once; otherwise it is queued.
// Either way deleteTask frees the heap copy afterwards.
void invokeOnMainThread(Task work) {
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_HIGH,
        [](gpointer data) -> gboolean {
            runGuarded(*static_cast<Task*>(data));
            return G_SOURCE_REMOVE;
        },
        new Task(std::move(work)), deleteTask);
}

}  // namespace fk
