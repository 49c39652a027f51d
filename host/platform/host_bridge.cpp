#include "platform/host_bridge.hpp"

#include <iostream>
#include <variant>

#include "core/bridge_operations.hpp"
#include "core/bridge_protocol.hpp"
#include "platform/recent_files.hpp"
#include "platform/workers.hpp"

extern const char kBridgeScript[];

namespace fk {
namespace {

constexpr const char* kChannel = "hostIpc";

// Every request gets exactly one answer, even when an operation fails unexpectedly.
Answer answer(const Request& request, const BridgeServices& services) {
    try {
        return runRequest(request, services);
    } catch (const std::exception& failure) {
        return Error{std::string("the host could not complete the request: ") + failure.what()};
    }
}

}  // namespace

// Shared with the requests in flight, which may outlive the window by a moment.
struct HostBridge::State {
    State(const HostContext& context, std::unique_ptr<FileDialogs> fileDialogs)
        : dialogs(std::move(fileDialogs)),
          linkPattern(context.linkPattern),
          version(context.identity.version.text()),
          recentFiles(context.identity) {}

    ~State() { g_weak_ref_clear(&view); }

    // Runs a script in the page, on the main thread; nothing when the view is gone.
    static void runInPage(std::shared_ptr<State> state, std::string script) {
        invokeOnMainThread([state = std::move(state), script = std::move(script)] {
            auto* page = static_cast<WebKitWebView*>(g_weak_ref_get(&state->view));
            if (!page) return;
            webkit_web_view_evaluate_javascript(page, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                nullptr, nullptr);
            g_object_unref(page);
        });
    }

    FileAccessList fileAccess;
    std::unique_ptr<FileDialogs> dialogs;
    std::regex linkPattern;
    std::string version;
    RecentFiles recentFiles;
    GWeakRef view{};
};

HostBridge::HostBridge(const HostContext& context, std::unique_ptr<FileDialogs> dialogs)
    : state_(std::make_shared<State>(context, std::move(dialogs))) {}

HostBridge::~HostBridge() = default;

void HostBridge::attach(WebKitWebView* view, WebKitUserContentManager* userContent) {
    g_weak_ref_set(&state_->view, view);
    WebKitUserScript* script =
        webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(userContent, script);
    webkit_user_script_unref(script);
    g_signal_connect(userContent, (std::string("script-message-received::") + kChannel).c_str(),
                     G_CALLBACK(onMessage), this);
    webkit_user_content_manager_register_script_message_handler(userContent, kChannel);
}

void HostBridge::allow(const std::string& path) {
    // As after the open dialog, a name that is not UTF-8 is allowed all the same.
    static_cast<void>(state_->fileAccess.add(path));
}

void HostBridge::onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                           gpointer self) {
    try {
        JSCValue* value = webkit_javascript_result_get_js_value(message);
        g_autofree char* text = jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr;
        static_cast<HostBridge*>(self)->receive(text ? text : "");
    } catch (const std::exception& failure) {
        std::cerr << "bridge message failed: " << failure.what() << std::endl;
    }
}

void HostBridge::receive(const std::string& text) {
    auto* page = static_cast<WebKitWebView*>(g_weak_ref_get(&state_->view));
    if (!page) return;
    const char* uri = webkit_web_view_get_uri(page);
    const bool ownPage = uri && isApplicationUri(uri);
    g_object_unref(page);
    if (!ownPage) {
        State::runInPage(
            state_,
            consoleErrorScript("host request refused: the page is not the application's own"));
        return;
    }

    std::variant<Request, Unanswerable> decoded = decodeRequest(text);
    if (auto* unanswerable = std::get_if<Unanswerable>(&decoded)) {
        State::runInPage(state_, consoleErrorScript(unanswerable->message));
        return;
    }
    workers_.submit([state = state_, request = std::get<Request>(std::move(decoded))] {
        const BridgeServices services{state->fileAccess, *state->dialogs, state->linkPattern,
                                      state->version};
        const Answer result = answer(request, services);
        state->recentFiles.remember(request, result);
        State::runInPage(state, answerScript(request.callbacks, result));
    });
}

}  // namespace fk
