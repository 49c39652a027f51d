#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/host_context.hpp"
#include "platform/base/gobject_ptr.hpp"
#include "platform/bridge/host_bridge.hpp"
#include "platform/desktop/desktop_files.hpp"
#include "platform/window/close_guard.hpp"

namespace fk {

// The one window with its web view, serving the interface from the asset table.
class AppHost {
  public:
    // Called once the window and web view exist, before the start page loads; the end-to-end
    // harness uses it to add its own scripts and to drive the page.
    using ReadyHook = std::function<void(AppHost&)>;

    // `dialogs` answer the file-choosing operations; `startPath` is the origin-relative page
    // to open first (the application opens "/"). Throws when the compiled-in window icon is
    // broken.
    AppHost(const HostContext& context, std::unique_ptr<FileDialogs> dialogs,
            ReadyHook onReady = {}, std::string startPath = "/");
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs the event loop until the window is closed; returns the process's exit status.
    // Fails (non-zero, one message on standard error) when the toolkit, the window or the web
    // view cannot start, or when the interface ends before it ever finished loading.
    int run();

    // Loads an origin-relative path ("/" for the start page).
    void load(std::string_view path);

    GtkWindow* window() const { return window_; }
    WebKitWebView* webView() const { return webView_; }
    WebKitUserContentManager* userContent() const { return userContent_.get(); }
    const HostContext& context() const { return context_; }
    DesktopFiles& desktopFiles() { return desktopFiles_; }
    const CloseGuard& closeGuard() const { return closeGuard_; }

  private:
    static void onActivate(GtkApplication* application, gpointer self);
    static void onSchemeRequest(WebKitURISchemeRequest* request, gpointer self);
    static void onWindowDestroyed(GtkWidget*, gpointer self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                       gpointer self);
    void createWindow(GtkApplication* application);
    void createWebContext();
    void answerAssetRequest(WebKitURISchemeRequest* request);
    void restartInterface(WebKitWebProcessTerminationReason reason);
    void fail(std::string_view message);

    const HostContext& context_;
    HostBridge bridge_;
    GObjectPtr<GdkPixbuf> icon_;
    DesktopFiles desktopFiles_;
    CloseGuard closeGuard_;
    ReadyHook onReady_;
    std::string startPath_;
    GObjectPtr<WebKitWebContext> webContext_;
    GObjectPtr<WebKitUserContentManager> userContent_;
    GtkWindow* window_ = nullptr;         // owned by the application
    WebKitWebView* webView_ = nullptr;    // owned by the window
    bool interfaceLoaded_ = false;        // since the web view's process last (re)started
    GtkWidget* restartNotice_ = nullptr;  // while shown; cleared when it goes
    int exitStatus_ = 0;
};

}  // namespace fk
