/*
 * Adds mod files that were used successfully to GTK's recent-files list. Each entry carries this
 * program's name and launch command, so the desktop can open the file with it again. The GTK call
 * is made on the main thread.
 */
#include "platform/desktop/recent_files.hpp"

#include <gtk/gtk.h>

#include "platform/bridge/workers.hpp"

namespace fk {
namespace {

constexpr const char* kModFileType = "application/x-fkmod";

}  // namespace

RecentFiles::RecentFiles(const AppIdentity& identity)
    : appName_(identity.productName), appExec_(std::string(identity.executable) + " %f") {}

void RecentFiles::remember(const std::string& path) const {
    g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri) return;  // not an absolute path: nothing the desktop could open again
    // Copies of the URI, name and command travel with the task, because it may run after this call
    // has returned.
    invokeOnMainThread([uri = std::string(uri), name = appName_, exec = appExec_] {
        GtkRecentData data{};
        data.mime_type = const_cast<char*>(kModFileType);
        data.app_name = const_cast<char*>(name.c_str());
        data.app_exec = const_cast<char*>(exec.c_str());
        gtk_recent_manager_add_full(gtk_recent_manager_get_default(), uri.c_str(), &data);
    });
}

}  // namespace fk
