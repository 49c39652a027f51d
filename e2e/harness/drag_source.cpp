#include "drag_source.hpp"

namespace fk::e2e {
namespace {

// Right of the 1280 pixels wide application window, which sits at the screen's top left.
constexpr int kLeft = 1300, kTop = 40, kWidth = 240, kHeight = 120, kGap = 40;
// Below one another, as many as fit on the 1000 pixels high screen.
constexpr int kPlaces = 6;

void setFlag(bool* flag) { *flag = true; }

}  // namespace

// The window's "drag-motion" signal comes only for drags it accepts; its events come for all.
DragSource::DragSource(GtkWindow* target) : target_(target) {
    gdk_event_handler_set(onEvent, this, nullptr);
}

DragSource::~DragSource() {
    gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr,
                          nullptr);
    if (window_) gtk_widget_destroy(window_);
}

void DragSource::onEvent(GdkEvent* event, gpointer self) {
    gtk_main_do_event(event);
    auto* source = static_cast<DragSource*>(self);
    // Handled: the window has answered where the drag is, taking it or not.
    if (event->type == GDK_DRAG_MOTION &&
        event->dnd.window == gtk_widget_get_window(GTK_WIDGET(source->target_))) {
        source->overTarget_ = true;
    }
    const bool onSource =
        source->window_ && event->any.window &&
        gdk_window_get_toplevel(event->any.window) == gtk_widget_get_window(source->window_);
    if (onSource && event->type == GDK_ENTER_NOTIFY) source->pointerIn_ = true;
    if (onSource && event->type == GDK_BUTTON_PRESS) source->pressed_ = true;
}

nlohmann::json DragSource::offer(const nlohmann::json& what) {
    if (window_) gtk_widget_destroy(window_);
    shown_ = pointerIn_ = pressed_ = begun_ = overTarget_ = ended_ = false;
    uris_ = what.value("uris", std::vector<std::string>{});
    text_ = what.value("text", std::string());
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), "drag source");
    gtk_window_set_default_size(GTK_WINDOW(window_), kWidth, kHeight);
    // A refused drop's icon flies back to where that drag started and may stay there for long,
    // taking any press there: each source of a run stands in a place of its own.
    const int top = kTop + (offers_++ % kPlaces) * (kHeight + kGap);
    gtk_window_move(GTK_WINDOW(window_), kLeft, top);
    GtkWidget* handle = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(handle), gtk_label_new(uris_.empty() ? "text" : "files"));
    gtk_container_add(GTK_CONTAINER(window_), handle);

    g_autoptr(GtkTargetList) targets = gtk_target_list_new(nullptr, 0);
    if (uris_.empty()) {
        gtk_target_list_add_text_targets(targets, 0);
    } else {
        gtk_target_list_add_uri_targets(targets, 0);
    }
    gtk_drag_source_set(handle, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_set_target_list(handle, targets);
    g_signal_connect(handle, "drag-data-get", G_CALLBACK(onDataGet), this);
    g_signal_connect_swapped(handle, "drag-begin", G_CALLBACK(setFlag), &begun_);
    g_signal_connect_swapped(handle, "drag-end", G_CALLBACK(setFlag), &ended_);
    // Only the X server's word that the window is mapped makes it safe to press on: GTK may
    // draw it before the server has seen the request.
    g_signal_connect_swapped(window_, "map-event", G_CALLBACK(+[](bool* flag) -> gboolean {
                                 setFlag(flag);
                                 return FALSE;
                             }),
                             &shown_);
    gtk_widget_show_all(window_);
    int targetX = 0, targetY = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(target_)), &targetX, &targetY);
    return {{"x", kLeft + kWidth / 2},
            {"y", top + kHeight / 2},
            {"targetX", targetX},
            {"targetY", targetY}};
}

nlohmann::json DragSource::state() const {
    GdkDisplay* display = gdk_display_get_default();
    // Whatever this program asked of the X server (an earlier drag's ungrab) is done first.
    gdk_display_sync(display);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    // Asked of the server: a press while the button is still down would make no event at all.
    GdkModifierType buttons{};
    gdk_device_get_state(pointer, gdk_get_default_root_window(), nullptr, &buttons);
    const bool free =
        !gdk_display_device_is_grabbed(display, pointer) && (buttons & GDK_BUTTON1_MASK) == 0;
    return {{"shown", shown_},     {"free", free},    {"pointerIn", pointerIn_},
            {"pressed", pressed_}, {"begun", begun_}, {"overTarget", overTarget_},
            {"ended", ended_}};
}

void DragSource::onDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint,
                           gpointer self) {
    auto* source = static_cast<DragSource*>(self);
    if (source->uris_.empty()) {
        gtk_selection_data_set_text(data, source->text_.c_str(), -1);
        return;
    }
    std::vector<char*> uris;
    for (std::string& uri : source->uris_) uris.push_back(uri.data());
    uris.push_back(nullptr);
    gtk_selection_data_set_uris(data, uris.data());
}

}  // namespace fk::e2e
