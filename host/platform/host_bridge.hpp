#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "core/file_dialogs.hpp"
#include "core/host_context.hpp"
#include "platform/workers.hpp"

namespace fk {

// The page's way to the host services: the document-start script, the script-message channel,
// the worker pool that runs the operations and the delivery of answers into the page.
class HostBridge {
  public:
    HostBridge(const HostContext& context, std::unique_ptr<FileDialogs> dialogs);
    ~HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Installs the script and the channel; must happen before the first page loads.
    void attach(WebKitWebView* view, WebKitUserContentManager* userContent);

    // Lets the page read and write a file the user chose outside the open dialog.
    void allow(const std::string& path);

  private:
    struct State;
    static void onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                          gpointer self);
    void receive(const std::string& text);

    std::shared_ptr<State> state_;  // shared with the requests in flight
    WorkerPool workers_;
};

}  // namespace fk
