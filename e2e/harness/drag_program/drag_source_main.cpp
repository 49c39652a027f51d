// A window from which the real pointer (moved by xdotool) drags files or text onto the
// application window. It is a program of its own: the application refuses drops from a drag that
// starts in its own process, as one from its page does.
//
//   e2e_drag_source <left> <top> <width> <height> uris|text <item>...
//
// It writes one line on standard output as each step happens: "shown" (the X server has mapped
// it), "in" (the pointer is over it), "pressed", "begun" (a drag from it), "ended" (dropped or
// refused). It ends when its standard input closes.

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Offer {
    bool uris = false;
    std::vector<std::string> items;
};

void tell(const char* step) {
    std::printf("%s\n", step);
    std::fflush(stdout);
}

gboolean tellEvent(GtkWidget*, GdkEvent*, gpointer step) {
    tell(static_cast<const char*>(step));
    return FALSE;
}

// Crossings and presses anywhere in the window, whichever of its widgets they reach.
void onEvent(GdkEvent* event, gpointer) {
    if (event->type == GDK_ENTER_NOTIFY) tell("in");
    if (event->type == GDK_BUTTON_PRESS) tell("pressed");
    gtk_main_do_event(event);
}

void tellDrag(GtkWidget*, GdkDragContext*, gpointer step) { tell(static_cast<const char*>(step)); }

void onDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer offer) {
    auto* offered = static_cast<Offer*>(offer);
    if (!offered->uris) {
        gtk_selection_data_set_text(data, offered->items.front().c_str(), -1);
        return;
    }
    std::vector<char*> uris;
    for (std::string& uri : offered->items) uris.push_back(uri.data());
    uris.push_back(nullptr);
    gtk_selection_data_set_uris(data, uris.data());
}

GtkWidget* dragHandle(Offer& offer) {
    GtkWidget* handle = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(handle), gtk_label_new(offer.uris ? "files" : "text"));
    g_autoptr(GtkTargetList) targets = gtk_target_list_new(nullptr, 0);
    if (offer.uris) {
        gtk_target_list_add_uri_targets(targets, 0);
    } else {
        gtk_target_list_add_text_targets(targets, 0);
    }
    gtk_drag_source_set(handle, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_set_target_list(handle, targets);
    g_signal_connect(handle, "drag-data-get", G_CALLBACK(onDataGet), &offer);
    g_signal_connect(handle, "drag-begin", G_CALLBACK(tellDrag), const_cast<char*>("begun"));
    g_signal_connect(handle, "drag-end", G_CALLBACK(tellDrag), const_cast<char*>("ended"));
    return handle;
}

gboolean onInputClosed(GIOChannel*, GIOCondition, gpointer) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    if (argc < 7) {
        std::fprintf(stderr, "usage: e2e_drag_source LEFT TOP WIDTH HEIGHT uris|text ITEM...\n");
        return 2;
    }
    Offer offer{std::string(argv[5]) == "uris", std::vector<std::string>(argv + 6, argv + argc)};
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "drag source");
    gtk_window_set_default_size(GTK_WINDOW(window), std::atoi(argv[3]), std::atoi(argv[4]));
    gtk_window_move(GTK_WINDOW(window), std::atoi(argv[1]), std::atoi(argv[2]));
    gtk_container_add(GTK_CONTAINER(window), dragHandle(offer));
    // Only the X server's word that the window is mapped makes it safe to press on: GTK may draw
    // it before the server has seen the request.
    gdk_event_handler_set(onEvent, nullptr, nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(tellEvent), const_cast<char*>("shown"));
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInputClosed,
                   nullptr);
    g_io_channel_unref(input);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
