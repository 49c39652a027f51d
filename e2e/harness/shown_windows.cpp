#include "shown_windows.hpp"

#include <gdk/gdkx.h>

namespace fk::e2e {

std::vector<GtkWindow*> shownWindows() {
    // The list is ours; the windows in it are not.
    g_autoptr(GList) toplevels = gtk_window_list_toplevels();
    std::vector<GtkWindow*> shown;
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        if (gtk_widget_get_visible(GTK_WIDGET(window))) shown.push_back(window);
    }
    return shown;
}

nlohmann::json describeShownWindows() {
    nlohmann::json described = nlohmann::json::array();
    for (GtkWindow* window : shownWindows()) {
        const char* title = gtk_window_get_title(window);
        nlohmann::json one = {{"title", title ? title : ""}};
        // The X11 window, for xdotool: found this way, never by a search of the whole screen
        // that fails when a window goes away while it runs.
        GdkWindow* drawn = gtk_widget_get_window(GTK_WIDGET(window));
        if (drawn && GDK_IS_X11_WINDOW(drawn)) one["xid"] = gdk_x11_window_get_xid(drawn);
        if (GTK_IS_MESSAGE_DIALOG(window)) {
            g_autofree char* text = nullptr;
            g_autofree char* secondary = nullptr;
            g_object_get(window, "text", &text, "secondary-text", &secondary, nullptr);
            one["text"] = text ? text : "";
            one["secondary"] = secondary ? secondary : "";
        }
        described.push_back(std::move(one));
    }
    return described;
}

bool answerShownDialog(const std::string& title, bool accept) {
    for (GtkWindow* window : shownWindows()) {
        const char* shown = gtk_window_get_title(window);
        if (!GTK_IS_DIALOG(window) || title != (shown ? shown : "")) continue;
        gtk_dialog_response(GTK_DIALOG(window), accept ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
        return true;
    }
    return false;
}

}  // namespace fk::e2e
