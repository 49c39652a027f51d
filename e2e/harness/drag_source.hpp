#pragma once

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fk::e2e {

// A second window beside the application's, from which the real pointer (moved by xdotool)
// drags files or text onto the application window through the desktop's real drag and drop.
class DragSource {
  public:
    // Watches drags over `target`, the application window.
    explicit DragSource(GtkWindow* target);
    ~DragSource();
    DragSource(const DragSource&) = delete;
    DragSource& operator=(const DragSource&) = delete;

    // Offers {uris: [...]} as a URI list or {text: "..."} as text, in place of what was offered
    // before. Returns where on the screen a drag may start, {x, y} (the source window's middle),
    // and where the target's top left corner is, {targetX, targetY}.
    nlohmann::json offer(const nlohmann::json& what);

    // {shown, free, pointerIn, pressed, begun, overTarget, ended}: the source is on screen; no
    // earlier drag holds the pointer or its button any more (as the X server sees it); the
    // pointer is over the source; the button went down on it; a drag from it has begun; it has
    // moved over the target; it is over (dropped or refused).
    nlohmann::json state() const;

  private:
    static void onDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint,
                          gpointer self);
    static void onEvent(GdkEvent* event, gpointer self);

    GtkWindow* target_;
    GtkWidget* window_ = nullptr;
    std::vector<std::string> uris_;
    std::string text_;
    bool shown_ = false;
    bool pointerIn_ = false;
    bool pressed_ = false;
    bool begun_ = false;
    bool overTarget_ = false;
    bool ended_ = false;
    int offers_ = 0;
};

}  // namespace fk::e2e
