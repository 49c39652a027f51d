/*
 * Starts an async function call in the page and carries its result to a PageAnswer. The answer is
 * moved into a heap copy that the C callback owns. That callback runs the answer under guarded, so
 * an exception from the answer stays inside that call.
 */
#include "platform/bridge/page_call.hpp"

#include <memory>

#include "platform/base/guarded.hpp"

namespace fk {

void callPage(WebKitWebView* view, const char* body, GVariant* arguments, GCancellable* cancellable,
              PageAnswer answer) {
    webkit_web_view_call_async_javascript_function(
        view, body, -1, arguments, nullptr, nullptr, cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Takes ownership of the copy made below, so it is deleted when this callback ends,
            // even if the answer throws.
            const std::unique_ptr<PageAnswer> answer(static_cast<PageAnswer*>(data));
            guarded("a call into the page", [&] {
                g_autoptr(GError) error = nullptr;
                g_autoptr(JSCValue) value = webkit_web_view_call_async_javascript_function_finish(
                    WEBKIT_WEB_VIEW(source), result, &error);
                (*answer)(value, error);
            });
        },
        new PageAnswer(std::move(answer)));
}

}  // namespace fk
