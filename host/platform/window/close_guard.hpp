#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

namespace fk {

// Asks before the window closes while the interface holds unsaved changes: a GNOME-style
// question with "Close without Saving", "Cancel" and "Save…". Without changes the window closes
// at once, as it does while the start page is still loading. A page that does not answer within
// a second is asked about anyway: closing never hangs and never drops work silently.
class CloseGuard {
  public:
    enum class Stage {
        idle,
        askingPage,   // waiting for the page to name its unsaved mod
        questioning,  // the question is on screen
        saving,       // the page's save flow runs; the window closes once it has saved
    };

    CloseGuard();
    ~CloseGuard();
    CloseGuard(const CloseGuard&) = delete;
    CloseGuard& operator=(const CloseGuard&) = delete;

    void attach(GtkWindow* window, WebKitWebView* view);
    Stage stage() const;
    // The user answered "Close without Saving": the unsaved changes are to go.
    bool closedWithoutSaving() const;

  private:
    struct State;
    std::shared_ptr<State> state_;  // callbacks from the page hold it weakly
};

}  // namespace fk
