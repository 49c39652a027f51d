#pragma once

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace fk::e2e {

// A second window beside the application's, from which the real pointer (moved by xdotool)
// drags files or text onto the application window through the desktop's real drag and drop. It
// belongs to a program of its own (e2e_drag_source), as a file manager's window would.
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

    // {shown, free, pointerIn, pressed, begun, overTarget, ended, motions, drops}: the source is
    // on screen; no earlier drag holds the pointer or its button any more (as the X server sees
    // it); the pointer is over the source; the button went down on it; a drag from it has begun;
    // it has moved over the target; it is over (dropped or refused); how often any drag, the
    // page's own too, moved over the target and was dropped on it since the watch began.
    nlohmann::json state() const;

    // What the source program has told so far; shared with its pending read.
    struct Steps {
        bool shown = false;
        bool pointerIn = false;
        bool pressed = false;
        bool begun = false;
        bool ended = false;
    };

  private:
    static void onEvent(GdkEvent* event, gpointer self);
    void stopSource();

    GtkWindow* target_;
    struct Unref {
        void operator()(gpointer object) const { g_object_unref(object); }
    };
    std::unique_ptr<GSubprocess, Unref> program_;
    std::shared_ptr<Steps> steps_ = std::make_shared<Steps>();
    bool overTarget_ = false;
    int motions_ = 0;
    int drops_ = 0;
    int offers_ = 0;
};

}  // namespace fk::e2e
