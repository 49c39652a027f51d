#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "core/app/host_context.hpp"
#include "core/bridge/file_dialogs.hpp"
#include "core/bridge/message_parts.hpp"
#include "core/files/recovery_copies.hpp"
#include "platform/bridge/workers.hpp"

namespace fk {

// The page's way to the host services: the document-start script, the script-message channel,
// the worker pool that runs the operations and the delivery of answers into the page.
class HostBridge {
  public:
    HostBridge(const HostContext& context, std::unique_ptr<FileDialogs> dialogs);
    ~HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Installs the script and the channel; must happen before the first page loads. Throws
    // when the channel cannot be opened.
    void attach(WebKitWebView* view, WebKitUserContentManager* userContent);

    // The window is gone: requests not yet started are dropped, the file choosers are closed
    // and no answer reaches a page any more.
    void close();

    // Lets the page read and write a file the user chose outside the open dialog.
    void allow(const std::string& path);

    // The recovery copies, kept in the user's state folder.
    RecoveryCopies& recovery();

  private:
    struct State;
    // A request's JSON text in the parts it came in (one for most), shared only to travel to a
    // worker uncopied.
    using MessageText = std::shared_ptr<std::vector<std::string>>;

    static void onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                          gpointer self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    void receive(JSCValue* message);
    void receivePart(JSCValue* message);
    void serveOnWorker(MessageText text);

    std::shared_ptr<State> state_;  // shared with the requests in flight
    MessageParts parts_;            // main thread only
    WorkerPool workers_;
};

}  // namespace fk
