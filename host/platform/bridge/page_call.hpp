#pragma once

#include <webkit2/webkit2.h>

#include <functional>

namespace fk {

// What a call into the page gave: its value, or the error when it threw or could not run.
// Both are only valid during the callback.
using PageAnswer = std::function<void(JSCValue* value, const GError* error)>;

// Runs `body` as an async function in the page's own script world, with the
// entries of `arguments` (an a{sv} dictionary, floating or owned; may be null) as its parameters,
// so that no value is ever spliced into script text. `answer` runs on the main thread once the
// function's promise settles, unless the page never settles it.
void callPage(WebKitWebView* view, const char* body, GVariant* arguments, GCancellable* cancellable,
              PageAnswer answer);

}  // namespace fk
