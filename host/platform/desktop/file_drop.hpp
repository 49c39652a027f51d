#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <vector>

namespace fk {

// Local regular files dropped onto the window, in the order the source gave them, with ".."
// resolved; never empty.
using DroppedFiles = std::function<void(const std::vector<std::string>& paths)>;

// Makes the window the only drop target: the web view no longer takes drops of its own, so a
// dropped file, link or text never reaches the page or navigates it. Drops of local regular files
// from another program are handed to `onFiles`; anything else, and every drag that starts in this
// program (in the page), is refused or ignored.
void acceptFileDrops(GtkWindow* window, WebKitWebView* view, DroppedFiles onFiles);

}  // namespace fk
