// The baseline of the start-up and memory figures: a bare GTK window with a WebKitGTK view that
// loads one small page from a custom scheme, the menu's headings, buttons and footer in about
// the size of the application's start page. Same compiler flags and engine as the application.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

#include "paint_probe.hpp"

extern const char kBaselinePage[];

namespace {

void onRequest(WebKitURISchemeRequest* request, gpointer) {
    const auto size = static_cast<gssize>(std::strlen(kBaselinePage));
    GInputStream* page = g_memory_input_stream_new_from_data(kBaselinePage, size, nullptr);
    webkit_uri_scheme_request_finish(request, page, size, "text/html");
    g_object_unref(page);
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 720);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    webkit_web_context_register_uri_scheme(webkit_web_context_get_default(), "baseline", onRequest,
                                           nullptr, nullptr);
    WebKitUserContentManager* userContent = webkit_user_content_manager_new();
    GtkWidget* view = webkit_web_view_new_with_user_content_manager(userContent);
    g_object_unref(userContent);  // the view holds it
    gtk_container_add(GTK_CONTAINER(window), view);
    fk::bench::installPaintProbe(userContent, GTK_WINDOW(window));

    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "baseline://page/");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
