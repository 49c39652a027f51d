#include "platform/desktop/file_drop.hpp"

#include "platform/base/guarded.hpp"

namespace fk {
namespace {

bool isThisMachine(const char* hostname) {
    return !hostname || !*hostname || g_str_equal(hostname, "localhost") ||
           g_str_equal(hostname, g_get_host_name());
}

// The paths of the file: URIs that name this machine's files, in order; links are left out.
std::vector<std::string> localFilesOf(const char* const* uris) {
    std::vector<std::string> files;
    for (; uris && *uris; ++uris) {
        g_autofree char* hostname = nullptr;
        g_autofree char* path = g_filename_from_uri(*uris, &hostname, nullptr);
        if (path && isThisMachine(hostname)) files.emplace_back(path);
    }
    return files;
}

void onDataReceived(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* data, guint, guint,
                    gpointer handler) {
    guarded("opening a dropped file", [&] {
        g_auto(GStrv) uris = gtk_selection_data_get_uris(data);
        const std::vector<std::string> files = localFilesOf(uris);
        if (!files.empty()) (*static_cast<DroppedFiles*>(handler))(files);
    });
}

}  // namespace

void acceptFileDrops(GtkWindow* window, WebKitWebView* view, DroppedFiles onFiles) {
    // The web view's own drop handling would hand text to the page and try to navigate to a
    // dropped address; without its drop site, drops over it reach the window instead.
    gtk_drag_dest_unset(GTK_WIDGET(view));
    // Copy only: a source must never delete what was dropped here.
    gtk_drag_dest_set(GTK_WIDGET(window), GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_dest_add_uri_targets(GTK_WIDGET(window));
    g_signal_connect_data(
        window, "drag-data-received", G_CALLBACK(onDataReceived),
        new DroppedFiles(std::move(onFiles)),
        [](gpointer handler, GClosure*) { delete static_cast<DroppedFiles*>(handler); },
        GConnectFlags{});
}

}  // namespace fk
