/*
 * Builds a modal warning dialog over the window and returns it already shown. Its second line
 * depends on whether a recovery copy kept the unsaved changes.
 */
#include "platform/window/restart_notice.hpp"

namespace fk {

GtkWidget* showRestartNotice(GtkWindow* window, bool changesKept) {
    GtkWidget* notice = gtk_message_dialog_new(
        window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_WARNING, GTK_BUTTONS_OK, "%s", "The interface stopped and was restarted.");
    gtk_message_dialog_format_secondary_text(
        GTK_MESSAGE_DIALOG(notice), "%s",
        changesKept ? "Unsaved changes were kept: the main menu offers to restore them."
                    : "Unsaved changes may be lost.");
    // Any response, whether the button or closing the dialog, destroys it, and
    // GTK_DIALOG_DESTROY_WITH_PARENT also removes it along with the window.
    g_signal_connect(notice, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(notice);
    return notice;
}

}  // namespace fk
