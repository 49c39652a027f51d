/*
 * Two ways to capture a PNG. saveScreen grabs the X root window synchronously through GDK and
 * throws when that fails. savePageSnapshot asks WebKit for the view's visible region
 * asynchronously and reports the result through a callback. Both print the saved path on standard
 * output.
 */
#include "screen_capture.hpp"

#include <gtk/gtk.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace fk::e2e {

void saveScreen(const std::filesystem::path& png) {
    GdkWindow* root = gdk_get_default_root_window();
    // The root window at its full size includes every window stacked on the screen.
    g_autoptr(GdkPixbuf) screen = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root),
                                                             gdk_window_get_height(root));
    g_autoptr(GError) error = nullptr;
    // Both failures end in one exception; error is set only when the save itself failed.
    if (!screen || !gdk_pixbuf_save(screen, png.c_str(), "png", &error, nullptr)) {
        throw std::runtime_error("no screenshot of the screen: " +
                                 std::string(error ? error->message : "nothing captured"));
    }
    std::cout << "screenshot: " << png.string() << std::endl;
}

void savePageSnapshot(WebKitWebView* view, const std::filesystem::path& png,
                      std::function<void(const std::string& failure)> done) {
    // Carries the path and the callback across the asynchronous call; it is allocated on the heap,
    // and the completion callback owns it.
    struct Pending {
        std::filesystem::path png;
        std::function<void(const std::string&)> done;
    };
    webkit_web_view_get_snapshot(
        view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // unique_ptr frees Pending on every return path of the callback.
            const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
            g_autoptr(GError) error = nullptr;
            cairo_surface_t* surface =
                webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (!surface) {
                pending->done(std::string("no screenshot: ") +
                              (error ? error->message : "unknown"));
                return;
            }
            // The surface returned by snapshot_finish belongs to this callback, which destroys it
            // after writing.
            cairo_surface_write_to_png(surface, pending->png.c_str());
            cairo_surface_destroy(surface);
            std::cout << "screenshot: " << pending->png.string() << std::endl;
            // An empty text tells the caller the snapshot was saved.
            pending->done("");
        },
        new Pending{png, std::move(done)});
}

}  // namespace fk::e2e
