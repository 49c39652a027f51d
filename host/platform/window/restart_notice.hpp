#pragma once

#include <gtk/gtk.h>

namespace fk {

// Tells the user, in a message dialog over the window, that the interface stopped and was
// restarted and that unsaved changes may be lost. The dialog goes away with its button or with
// the window.
GtkWidget* showRestartNotice(GtkWindow* window);

}  // namespace fk
