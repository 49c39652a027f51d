#include "platform/host_bridge.hpp"

#include <atomic>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/bridge_operations.hpp"
#include "core/bridge_protocol.hpp"
#include "core/recovery_folder.hpp"
#include "platform/detached_program.hpp"
#include "platform/gobject_ptr.hpp"
#include "platform/guarded.hpp"
#include "platform/page_call.hpp"
#include "platform/recent_files.hpp"
#include "platform/workers.hpp"

extern const char kBridgeScript[];

namespace fk {
namespace {

constexpr const char* kChannel = "hostIpc";

// Hands a request's answer to the page's function for it, which the page defined when it posted
// the request; gone if the page was reloaded meanwhile.
constexpr const char* kDeliverAnswer = R"js(
const answer = window[callback];
if (typeof answer === 'function') answer(JSON.parse(json));
else console.warn(`callback ${callback} is missing: the page was reloaded while its request was pending`);
)js";

// Every request gets exactly one answer, even when an operation fails unexpectedly.
Answer answer(const Request& request, const BridgeServices& services) {
    try {
        return runRequest(request, services);
    } catch (const std::exception& failure) {
        return Error{std::string("the host could not complete the request: ") + failure.what()};
    }
}

void onScriptRun(GObject* view, GAsyncResult* result, gpointer) {
    guarded("delivering an answer to the page", [&] {
        g_autoptr(GError) error = nullptr;
        g_autoptr(JSCValue) value =
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
        if (error) logFailure("a script in the page", error->message);
    });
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

    static void runInPage(std::shared_ptr<State> state, std::string script) {
        withPage(std::move(state), [script = std::move(script)](WebKitWebView* page) {
            webkit_web_view_evaluate_javascript(page, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                onScriptRun, nullptr);
        });
    }

    // Calls the page's function for a request's answer.
    static void answerInPage(std::shared_ptr<State> state, AnswerCall call) {
        withPage(std::move(state), [call = std::move(call)](WebKitWebView* page) {
            GVariantBuilder arguments;
            g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
            g_variant_builder_add(&arguments, "{sv}", "callback",
                                  g_variant_new_string(call.callback.c_str()));
            g_variant_builder_add(&arguments, "{sv}", "json",
                                  g_variant_new_string(call.json.c_str()));
            callPage(page, kDeliverAnswer, g_variant_builder_end(&arguments), nullptr,
                     [](JSCValue*, const GError* error) {
                         if (error) logFailure("an answer to the page", error->message);
                     });
        });
    }

    // On a worker: decodes the message, runs it and sends the answer back.
    static void serve(const std::shared_ptr<State>& state, MessageText message) {
        if (state->closed) return;
        std::string text = joinParts(std::move(*message));
        message.reset();
        std::variant<Request, Unanswerable> decoded = decodeRequest(text);
        // Let go of the text at once: it may be tens of megabytes.
        std::string().swap(text);
        if (auto* unanswerable = std::get_if<Unanswerable>(&decoded)) {
            runInPage(state, consoleErrorScript(unanswerable->message));
            return;
        }
        const Request& request = std::get<Request>(decoded);
        const BridgeServices services{state->fileAccess,   *state->dialogs, state->linkPattern,
                                      state->startProgram, state->version,  state->recovery};
        const Answer result = answer(request, services);
        state->recentFiles.remember(request, result);
        if (request.callbacks) {
            answerInPage(state, answerCall(*request.callbacks, result));
        } else if (!result) {
            runInPage(state, consoleErrorScript(result.error()));
        }
    }

    FileAccessList fileAccess;
    std::unique_ptr<FileDialogs> dialogs;
    std::regex linkPattern;
    const StartProgram startProgram = startDetached;
    std::string version;
    RecentFiles recentFiles;
    RecoveryCopies recovery;
    GWeakRef view{};
    std::atomic<bool> closed = false;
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

void HostBridge::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_STARTED) static_cast<HostBridge*>(self)->parts_.clear();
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
        State::runInPage(
            state_,
            consoleErrorScript("host request refused: the page is not the application's own"));
        return;
    }
    if (jsc_value_is_object(message) && jsc_value_object_has_property(message, "upload")) {
        receivePart(message);
        return;
    }
    g_autofree char* text = jsc_value_is_string(message) ? jsc_value_to_string(message) : nullptr;
    serveOnWorker(std::make_shared<std::vector<std::string>>(1, text ? text : ""));
}

// One part of a long request, {upload, part, last}: the page sends the next part once told
// that this one was taken.
void HostBridge::receivePart(JSCValue* message) {
    const GObjectPtr<JSCValue> upload(jsc_value_object_get_property(message, "upload"));
    const GObjectPtr<JSCValue> part(jsc_value_object_get_property(message, "part"));
    const GObjectPtr<JSCValue> last(jsc_value_object_get_property(message, "last"));
    const std::int32_t number = jsc_value_to_int32(upload.get());
    const bool isLast = jsc_value_to_boolean(last.get());
    // Told at once, the page prepares the next part while this one is converted.
    if (!isLast) {
        State::runInPage(state_, "window.__HOST_IPC_TAKEN__?.(" + std::to_string(number) + ");");
    }
    g_autofree char* text =
        jsc_value_is_string(part.get()) ? jsc_value_to_string(part.get()) : nullptr;
    if (std::optional<std::vector<std::string>> whole =
            parts_.add(number, text ? text : "", isLast)) {
        serveOnWorker(std::make_shared<std::vector<std::string>>(std::move(*whole)));
    }
}

void HostBridge::serveOnWorker(MessageText text) {
    workers_.submit([state = state_, text = std::move(text)]() mutable {
        State::serve(state, std::move(text));
    });
}

}  // namespace fk
