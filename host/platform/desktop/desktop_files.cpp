/*
 * Hands files from the desktop to the page. Drops arrive through acceptFileDrops. A command-line
 * file waits for the first finished load through a one-shot load-changed handler. Both paths go
 * through open, which adds the path to the access list before the page is asked to load it.
 */
#include "platform/desktop/desktop_files.hpp"

#include "platform/base/guarded.hpp"
#include "platform/bridge/page_scripts.hpp"
#include "platform/desktop/file_drop.hpp"

namespace fk {

void DesktopFiles::attach(GtkWindow* window, WebKitWebView* view) {
    view_ = view;
    acceptFileDrops(window, view, [this](const std::vector<std::string>& files) {
        // Only the first file is opened; the rest are counted, for example 2 when three files are
        // dropped.
        open(files.front(), static_cast<int>(files.size()) - 1);
    });
    if (startFile_) g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
}

void DesktopFiles::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    auto* files = static_cast<DesktopFiles*>(self);
    // Disconnecting first means the start file is opened once, even if the page loads again later.
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(onLoadChanged), self);
    guarded("handing the file to open to the page",
            [files] { files->open(*files->startFile_, 0); });
}

void DesktopFiles::open(const std::string& path, int othersDropped) {
    allow_(path);
    openFileInPage(view_, path, othersDropped);
}

}  // namespace fk
