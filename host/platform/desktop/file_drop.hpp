#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <vector>

namespace fk {

// Local files dropped onto the window, in the order the source gave them; never empty.
using DroppedFiles = std::function<void(const std::vector<std::string>& paths)>;

// Makes the window the only drop target: the web view no longer takes drops of its own, so a
// dropped file, link or text never reaches the page or navigates it. Drops of local files are
// handed to `onFiles`; anything else is refused or ignored.
void acceptFileDrops(GtkWindow* window, WebKitWebView* view, DroppedFiles onFiles);

}  // namespace fk
