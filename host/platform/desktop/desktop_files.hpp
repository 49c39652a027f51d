#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <optional>
#include <string>

namespace fk {

// Mod files that the desktop hands over, from the command line or dropped onto the window.
// Each joins the access list as if the user had chosen it in the open dialog, then runs the
// interface's load flow.
class DesktopFiles {
  public:
    // Adds a path to the access list.
    using Allow = std::function<void(const std::string& path)>;

    explicit DesktopFiles(Allow allow) : allow_(std::move(allow)) {}

    // The command line's file, opened once the start page has loaded.
    void openOnStart(std::string path) { startFile_ = std::move(path); }

    // Takes drops on the window and waits for the start page; before the start page loads.
    void attach(GtkWindow* window, WebKitWebView* view);

    // Hands a file to the page's load flow; `othersDropped` more files came with it, which the
    // page says it did not load.
    void open(const std::string& path, int othersDropped);

  private:
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

    Allow allow_;
    std::optional<std::string> startFile_;
    WebKitWebView* view_ = nullptr;  // owned by the window
};

}  // namespace fk
