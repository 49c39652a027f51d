/*
 * Scans GTK's toplevel windows for the first visible file chooser dialog and reports its title,
 * whether it is active and the text of its focused entry.
 */
#include "chooser_state.hpp"

#include <gtk/gtk.h>

namespace fk::e2e {

nlohmann::json fileChooserState() {
    // The list is ours; the windows in it are not.
    g_autoptr(GList) toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        // Only the first visible chooser counts; any others later in the list are not reported.
        if (!GTK_IS_FILE_CHOOSER_DIALOG(window) || !gtk_widget_get_visible(GTK_WIDGET(window))) {
            continue;
        }
        const char* title = gtk_window_get_title(window);
        GtkWidget* focus = gtk_window_get_focus(window);
        return {{"title", title ? title : ""},
                {"active", static_cast<bool>(gtk_window_is_active(window))},
                {"entry", focus && GTK_IS_ENTRY(focus)
                              ? nlohmann::json(gtk_entry_get_text(GTK_ENTRY(focus)))
                              : nlohmann::json(nullptr)}};
    }
    return nullptr;
}

}  // namespace fk::e2e
