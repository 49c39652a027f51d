#include "platform/desktop/watched_program.hpp"

#include <glib.h>

#include <memory>

#include "platform/base/guarded.hpp"

namespace fk {
namespace {

void onExited(GPid pid, gint status, gpointer ended) {
    g_spawn_close_pid(pid);
    guarded("telling how a program ended", [&] {
        (*static_cast<ProgramEnded*>(ended))(g_spawn_check_wait_status(status, nullptr));
    });
}

}  // namespace

void runWatched(const std::vector<std::string>& argv, ProgramEnded ended) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Standard input is /dev/null unless asked otherwise; the child is reaped by its watch.
    const auto flags =
        static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                 G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    GPid pid = 0;
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async(nullptr, args.data(), nullptr, flags, nullptr, nullptr, &pid, &error)) {
        ended(false);
        return;
    }
    // On the default main context: the main loop's.
    g_child_watch_add_full(G_PRIORITY_DEFAULT, pid, onExited, new ProgramEnded(std::move(ended)),
                           [](gpointer done) { delete static_cast<ProgramEnded*>(done); });
}

}  // namespace fk
