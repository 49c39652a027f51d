#include "platform/desktop/detached_program.hpp"

#include <glib.h>

namespace fk {

bool startDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Without G_SPAWN_DO_NOT_REAP_CHILD, GLib starts the program through a short-lived
    // intermediate child: the program is reaped by the system, and a failed exec is still
    // reported here. Standard input is /dev/null unless asked otherwise.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                                G_SPAWN_STDERR_TO_DEV_NULL);
    g_autoptr(GError) error = nullptr;
    return g_spawn_async(nullptr, args.data(), nullptr, flags, nullptr, nullptr, nullptr, &error);
}

}  // namespace fk
