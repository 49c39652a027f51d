#include "platform/bridge/host_bridge.hpp"

#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/bridge/bridge_operations.hpp"
#include "core/bridge/bridge_protocol.hpp"
#include "core/files/recovery_folder.hpp"
#include "core/files/writes_in_flight.hpp"
#include "platform/base/gobject_ptr.hpp"
#include "platform/base/guarded.hpp"
#include "platform/bridge/page_scripts.hpp"
#include "platform/bridge/part_message.hpp"
#include "platform/bridge/workers.hpp"
#include "platform/desktop/recent_files.hpp"
#include "platform/desktop/watched_program.hpp"

extern const char kBridgeScript[];

namespace fk {
namespace {

constexpr const char* kChannel = "hostIpc";

// How long the exit waits for saves that are still running.
constexpr std::chrono::seconds kExitWriteLimit{10};

// Every request gets exactly one answer, even when an operation fails unexpectedly.
void answer(const Request& request, const BridgeServices& services, const Reply& reply) {
    try {
        runRequest(request, services, reply);
    } catch (const std::exception& failure) {
        reply(Error{std::string("the host could not complete the request: ") + failure.what()});
    }
}

// A save, or a recovery copy, which is written the same way.
bool isWrite(const Request& request) {
    return request.operation &&
           (std::holds_alternative<WriteFileBytes>(request.operation.value()) ||
            std::holds_alternative<WriteRecoveryCopy>(request.operation.value()));
}

}  // namespace

// Shared with the requests in flight, which may outlive the window by a moment.
struct HostBridge::State {
    State(const HostContext& context, std::unique_ptr<FileDialogs> fileDialogs)
        : dialogs(std::move(fileDialogs)),
          linkPattern(context.linkPattern),
          version(context.identity.version.text()),
          recentFiles(context.identity),
          recovery(recoveryFolder(g_getenv("XDG_STATE_HOME"), g_get_home_dir(),
                                  std::string(context.identity.executable)),
                   std::cerr) {}

    ~State() { g_weak_ref_clear(&view); }

    // Runs `use` with the page, on the main thread; nothing when the view is gone.
    template <typename Use>
    static void withPage(std::shared_ptr<State> state, Use use) {
        invokeOnMainThread([state = std::move(state), use = std::move(use)] {
            auto* page = static_cast<WebKitWebView*>(g_weak_ref_get(&state->view));
            if (!page) return;
            use(page);
            g_object_unref(page);
        });
    }

    static void consoleErrorInPage(std::shared_ptr<State> state, std::string message) {
        withPage(std::move(state), [message = std::move(message)](WebKitWebView* page) {
            showConsoleError(page, message);
        });
    }

    // The title goes to the window that holds the page.
    static void titleWindow(std::shared_ptr<State> state, std::string title) {
        withPage(std::move(state), [title = std::move(title)](WebKitWebView* page) {
            GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(page));
            if (GTK_IS_WINDOW(window)) gtk_window_set_title(GTK_WINDOW(window), title.c_str());
        });
    }

    static void answerInPage(std::shared_ptr<State> state, AnswerCall call) {
        withPage(std::move(state),
                 [call = std::move(call)](WebKitWebView* page) { deliverAnswer(page, call); });
    }

    // On a worker: decodes the message, runs it and sends the answer back. Counted as a write
    // from the start, so that the exit cannot slip in between decoding a write and running it.
    static void serve(const std::shared_ptr<State>& state, MessageText message) {
        std::optional<WritesInFlight::Hold> writing(std::in_place, state->writes);
        if (state->closed) return;
        std::string text = joinParts(std::move(*message));
        message.reset();
        std::variant<Request, Unanswerable> decoded = decodeRequest(text);
        // Let go of the text at once: it may be tens of megabytes.
        std::string().swap(text);
        if (auto* unanswerable = std::get_if<Unanswerable>(&decoded)) {
            consoleErrorInPage(state, std::move(unanswerable->message));
            return;
        }
        const Request& request = std::get<Request>(decoded);
        if (!isWrite(request)) writing.reset();
        const ShowTitle showTitle = [state](const std::string& title) {
            titleWindow(state, title);
        };
        const BridgeServices services{state->fileAccess, *state->dialogs, state->linkPattern,
                                      state->runProgram, state->version,  state->fileUsed,
                                      state->recovery,   showTitle};
        answer(request, services, [state, callbacks = request.callbacks](const Answer& result) {
            if (callbacks) {
                answerInPage(state, answerCall(*callbacks, result));
            } else if (!result) {
                consoleErrorInPage(state, result.error());
            }
        });
    }

    FileAccessList fileAccess;
    std::unique_ptr<FileDialogs> dialogs;
    std::regex linkPattern;
    const RunProgram runProgram = runWatched;
    std::string version;
    RecentFiles recentFiles;
    const FileUsed fileUsed = [this](const std::string& path) { recentFiles.remember(path); };
    RecoveryCopies recovery;
    GWeakRef view{};
    std::atomic<bool> closed = false;
    WritesInFlight writes;
};

HostBridge::HostBridge(const HostContext& context, std::unique_ptr<FileDialogs> dialogs)
    : state_(std::make_shared<State>(context, std::move(dialogs))) {}

// The program ends after this: a write still running, perhaps in place, is let finish first.
HostBridge::~HostBridge() {
    if (!state_->writes.waitUntilDone(kExitWriteLimit)) {
        logFailure("waiting for saves before the exit",
                   "a save was still running after 10 seconds");
    }
}

void HostBridge::attach(WebKitWebView* view, WebKitUserContentManager* userContent) {
    g_weak_ref_set(&state_->view, view);
    WebKitUserScript* script =
        webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(userContent, script);
    webkit_user_script_unref(script);
    g_signal_connect(userContent, (std::string("script-message-received::") + kChannel).c_str(),
                     G_CALLBACK(onMessage), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
    if (!webkit_user_content_manager_register_script_message_handler(userContent, kChannel)) {
        throw std::runtime_error("cannot open the page's channel to the host");
    }
}

void HostBridge::close() {
    state_->closed = true;
    state_->dialogs->close();
}

RecoveryCopies& HostBridge::recovery() { return state_->recovery; }

void HostBridge::allow(const std::string& path) {
    // As after the open dialog, a name that is not UTF-8 is allowed all the same.
    static_cast<void>(state_->fileAccess.add(path));
}

void HostBridge::onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                           gpointer self) {
    guarded("receiving a host request", [&] {
        static_cast<HostBridge*>(self)->receive(webkit_javascript_result_get_js_value(message));
    });
}

// Until the new page commits, the one before still runs and may still send parts.
void HostBridge::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_COMMITTED) static_cast<HostBridge*>(self)->parts_.clear();
}

// The main thread only checks where a message comes from and joins the parts of a long one:
// decoding and running it, however large it is, happen on a worker.
void HostBridge::receive(JSCValue* message) {
    if (state_->closed) return;
    auto* page = static_cast<WebKitWebView*>(g_weak_ref_get(&state_->view));
    if (!page) return;
    const char* uri = webkit_web_view_get_uri(page);
    const bool ownPage = uri && isApplicationUri(uri);
    g_object_unref(page);
    if (!ownPage) {
        State::consoleErrorInPage(state_,
                                  "host request refused: the page is not the application's own");
        return;
    }
    if (isPartMessage(message)) {
        receivePart(message);
        return;
    }
    g_autofree char* text = jsc_value_is_string(message) ? jsc_value_to_string(message) : nullptr;
    serveOnWorker(std::make_shared<std::vector<std::string>>(1, text ? text : ""));
}

// One part of a long request: the page sends the next part once told that this one was taken.
// A refused part ends its upload: the request is answered with the reason, and the page sends
// no more of it.
void HostBridge::receivePart(JSCValue* message) {
    PartMessage part = readPartMessage(message);
    MessageParts::Outcome outcome =
        parts_.add(part.key, part.number, std::move(part.text), part.last);
    if (auto* whole = std::get_if<MessageParts::Whole>(&outcome)) {
        serveOnWorker(std::make_shared<std::vector<std::string>>(std::move(*whole)));
        return;
    }
    const auto* refused = std::get_if<MessageParts::Refused>(&outcome);
    State::withPage(state_, [key = part.key, taken = !refused](WebKitWebView* page) {
        tellPartTaken(page, key, taken);
    });
    if (!refused) return;
    if (part.callbacks) {
        State::answerInPage(state_, answerCall(*part.callbacks, Error{refused->reason}));
    } else {
        State::consoleErrorInPage(state_, refused->reason);
    }
}

void HostBridge::serveOnWorker(MessageText text) {
    workers_.submit([state = state_, text = std::move(text)]() mutable {
        State::serve(state, std::move(text));
    });
}

}  // namespace fk
