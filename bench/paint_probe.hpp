#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace fk::bench {

// Installs the paint probe in a web view's content manager, before its first page loads. When
// the menu has been painted the program writes "painted <microseconds>" (its monotonic clock)
// as one line on standard output; when standard input ends it closes `window`, so that the
// driver decides how long the program lives and can measure it meanwhile.
void installPaintProbe(WebKitUserContentManager* userContent, GtkWindow* window);

}  // namespace fk::bench
