// The baseline of the start-up and memory figures: a bare GTK window with a WebKitGTK view that
// loads one small page from a custom scheme, the menu's headings, buttons and footer in about
// the size of the application's start page, drawn in the application's two faces of Lato (served
// from its asset table). The view is set up as the application's is: an ephemeral context,
// painting in software, the same window size. With --webkit-defaults it keeps WebKit's defaults
// instead (the default context, hardware acceleration as WebKit decides), the yardstick of
// earlier figures. Same compiler flags and engine as the application.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/asset_store.hpp"
#include "paint_probe.hpp"

extern const char kBaselinePage[];

namespace {

void finish(WebKitURISchemeRequest* request, std::vector<std::uint8_t>* body, const char* type) {
    g_autoptr(GBytes) bytes = g_bytes_new_with_free_func(
        body->data(), body->size(),
        [](gpointer data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)),
                                     type);
    g_object_unref(stream);
}

// "/font/…" from the application's table, decompressed per request as the application does;
// anything else is the page.
void onRequest(WebKitURISchemeRequest* request, gpointer) {
    const std::string_view path = webkit_uri_scheme_request_get_path(request);
    if (path.starts_with("/font/")) {
        if (auto face = fk::builtInAssets().read(path)) {
            finish(request, new std::vector<std::uint8_t>(std::move(*face)), "font/woff2");
            return;
        }
    }
    const std::string_view page(kBaselinePage);
    finish(request, new std::vector<std::uint8_t>(page.begin(), page.end()), "text/html");
}

}  // namespace

int main(int argc, char** argv) {
    const bool webkitDefaults = argc > 1 && std::strcmp(argv[1], "--webkit-defaults") == 0;
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 720);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    WebKitWebContext* context =
        webkitDefaults ? webkit_web_context_get_default() : webkit_web_context_new_ephemeral();
    webkit_web_context_register_uri_scheme(context, "baseline", onRequest, nullptr, nullptr);
    WebKitUserContentManager* userContent = webkit_user_content_manager_new();
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "user-content-manager", userContent, nullptr));
    g_object_unref(userContent);  // the view holds it
    if (!webkitDefaults) {
        g_object_unref(context);  // likewise
        webkit_settings_set_hardware_acceleration_policy(
            webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
            WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    gtk_container_add(GTK_CONTAINER(window), view);
    fk::bench::installPaintProbe(userContent, GTK_WINDOW(window));

    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "baseline://page/");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
