#pragma once

#include <gtk/gtk.h>

namespace fk {

// Tells the user, in a message dialog over the window, that the interface stopped and was
// restarted, and whether a recovery copy kept the unsaved changes or they may be lost. The dialog
// goes away with its button or with the window.
GtkWidget* showRestartNotice(GtkWindow* window, bool changesKept);

}  // namespace fk
