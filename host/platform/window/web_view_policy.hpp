#pragma once

#include <webkit2/webkit2.h>

namespace fk {

// Locks the web view down to what an embedded application view needs: it shows only the
// application's own pages, opens no windows, grants no permissions and offers no developer
// tools or script access to the clipboard.
void lockDown(WebKitWebView* view);

}  // namespace fk
