/*
 * Reports the start-up figure from inside the program: an injected script posts "benchPaint" once
 * painted, and the handler stamps that moment; standard input, fed by the driver, keeps the window
 * alive until it closes.
 */
#include "paint_probe.hpp"

#include <unistd.h>

#include <iostream>

extern const char kPaintProbe[];

namespace fk::bench {
namespace {

// std::endl flushes, so the driver sees the line when the paint happens, not when the buffer
// fills.
void onPainted(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
    std::cout << "painted " << g_get_monotonic_time() << std::endl;
}

gboolean onInput(GIOChannel* input, GIOCondition, gpointer window) {
    char buffer[256];
    // Bytes read are dropped; a read of zero (end of input) or an error falls through to closing.
    if (read(g_io_channel_unix_get_fd(input), buffer, sizeof buffer) > 0) return G_SOURCE_CONTINUE;
    gtk_window_close(GTK_WINDOW(window));
    return G_SOURCE_REMOVE;
}

}  // namespace

void installPaintProbe(WebKitUserContentManager* userContent, GtkWindow* window) {
    WebKitUserScript* probe =
        webkit_user_script_new(kPaintProbe, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(userContent, probe);
    webkit_user_script_unref(probe);
    g_signal_connect(userContent, "script-message-received::benchPaint", G_CALLBACK(onPainted),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler(userContent, "benchPaint");

    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput,
                   window);
    g_io_channel_unref(input);
}

}  // namespace fk::bench
