#pragma once

#include <gtk/gtk.h>

namespace fk::e2e {

// Notes the longest time between two frames of a widget's frame clock: how long the main loop
// was kept from drawing. Used by the benchmarks while the host serves a large request.
class FrameGapProbe {
  public:
    void start(GtkWidget* widget);
    // Stops and returns the longest gap in milliseconds since start().
    double stop();

  private:
    static gboolean onTick(GtkWidget*, GdkFrameClock*, gpointer self);

    GtkWidget* widget_ = nullptr;
    guint tick_ = 0;
    gint64 lastFrame_ = 0;  // microseconds, monotonic; 0 before the first frame
    gint64 longestGap_ = 0;
};

}  // namespace fk::e2e
