#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/base/gobject_ptr.hpp"

namespace fk {

// The compiled-in window icon (host/platform/window/window_icon.rgba: 32 x 32, straight alpha, rows
// from the top). Throws std::invalid_argument when the embedded bytes are not that size.
GObjectPtr<GdkPixbuf> windowIcon();

}  // namespace fk
