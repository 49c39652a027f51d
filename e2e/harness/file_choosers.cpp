#include "file_choosers.hpp"

#include <gtk/gtk.h>

#include <vector>

#include "shown_windows.hpp"

namespace fk::e2e {
namespace {

std::vector<GtkWindow*> openChoosers() {
    std::vector<GtkWindow*> choosers;
    for (GtkWindow* window : shownWindows()) {
        if (GTK_IS_FILE_CHOOSER_DIALOG(window)) choosers.push_back(window);
    }
    return choosers;
}

}  // namespace

nlohmann::json fileChooserState() {
    const std::vector<GtkWindow*> choosers = openChoosers();
    if (choosers.empty()) return nullptr;
    GtkWindow* chooser = choosers.front();
    const char* title = gtk_window_get_title(chooser);
    GtkWidget* focus = gtk_window_get_focus(chooser);
    // Enter in the entry presses the default button, the chooser's "Open" or "Save", only while
    // that button is enabled; the chooser enables it once it has looked at the typed path.
    GtkWidget* acceptButton = gtk_window_get_default_widget(chooser);
    return {{"title", title ? title : ""},
            {"active", static_cast<bool>(gtk_window_is_active(chooser))},
            {"accepts", acceptButton && gtk_widget_get_sensitive(acceptButton)},
            {"entry", focus && GTK_IS_ENTRY(focus)
                          ? nlohmann::json(gtk_entry_get_text(GTK_ENTRY(focus)))
                          : nlohmann::json(nullptr)}};
}

void cancelFileChoosers() {
    for (GtkWindow* window : openChoosers())
        gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
}

}  // namespace fk::e2e
