#pragma once

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fk::e2e {

// The program's top-level windows on screen. Runs on the main thread, as do the two below.
std::vector<GtkWindow*> shownWindows();

// The same as [{title, xid}] (xid once the window is on an X11 screen), with {text, secondary}
// for message dialogs.
nlohmann::json describeShownWindows();

// Answers the dialog on screen titled `title` as a click on its OK or Cancel button would;
// false when there is none.
bool answerShownDialog(const std::string& title, bool accept);

}  // namespace fk::e2e
