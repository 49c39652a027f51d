#include "platform/bridge/page_scripts.hpp"

#include "platform/base/guarded.hpp"

namespace fk {
namespace {

constexpr const char* kUnsavedModName = R"(
    const page = window.fkPage;
    return typeof page?.unsavedModName === 'function' ? page.unsavedModName() : null;
)";

constexpr const char* kSaveBeforeClose = "return await window.fkPage.saveBeforeClose();";

// The interface installs window.fkPage as it starts, and says so with this event; the start
// page may finish loading before that.
constexpr const char* kOpenFile = R"(
    if (typeof window.fkPage?.openFile !== 'function') {
        await new Promise((ready) => window.addEventListener('fkpageready', ready, { once: true }));
    }
    // The load flow may wait on the user for long; the host needs no answer.
    void window.fkPage.openFile(path, othersDropped);
)";

// Hands a request's answer to the page's function for it, which the page defined when it posted
// the request; gone if the page was reloaded meanwhile.
constexpr const char* kDeliverAnswer = R"js(
const answer = window[callback];
if (typeof answer === 'function') answer(JSON.parse(json));
else console.warn(`callback ${callback} is missing: the page was reloaded while its request was pending`);
)js";

void logFailureOf(const char* what, const GError* error) {
    if (error) logFailure(what, error->message);
}

void onScriptRun(GObject* view, GAsyncResult* result, gpointer) {
    guarded("delivering an answer to the page", [&] {
        g_autoptr(GError) error = nullptr;
        g_autoptr(JSCValue) value =
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
        logFailureOf("a script in the page", error);
    });
}

void runScript(WebKitWebView* view, const std::string& script) {
    webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        onScriptRun, nullptr);
}

}  // namespace

void askUnsavedModName(WebKitWebView* view, GCancellable* cancellable, PageAnswer answer) {
    callPage(view, kUnsavedModName, nullptr, cancellable, std::move(answer));
}

void askSaveBeforeClose(WebKitWebView* view, PageAnswer answer) {
    callPage(view, kSaveBeforeClose, nullptr, nullptr, std::move(answer));
}

void openFileInPage(WebKitWebView* view, const std::string& path, int othersDropped) {
    // The page's strings are UTF-8: a name that is not cannot reach the page unchanged, so the
    // page is given its readable form and reports that it cannot read it.
    g_autofree char* pagePath = g_utf8_make_valid(path.c_str(), -1);
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&arguments, "{sv}", "path", g_variant_new_string(pagePath));
    g_variant_builder_add(&arguments, "{sv}", "othersDropped", g_variant_new_int32(othersDropped));
    callPage(
        view, kOpenFile, g_variant_builder_end(&arguments), nullptr,
        [](JSCValue*, const GError* error) { logFailureOf("opening a file in the page", error); });
}

void deliverAnswer(WebKitWebView* view, const AnswerCall& call) {
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&arguments, "{sv}", "callback",
                          g_variant_new_string(call.callback.c_str()));
    g_variant_builder_add(&arguments, "{sv}", "json", g_variant_new_string(call.json.c_str()));
    callPage(view, kDeliverAnswer, g_variant_builder_end(&arguments), nullptr,
             [](JSCValue*, const GError* error) { logFailureOf("an answer to the page", error); });
}

void showConsoleError(WebKitWebView* view, std::string_view message) {
    runScript(view, consoleErrorScript(message));
}

void tellPartTaken(WebKitWebView* view, std::int32_t upload) {
    runScript(view, "window.__HOST_IPC_TAKEN__?.(" + std::to_string(upload) + ");");
}

}  // namespace fk
