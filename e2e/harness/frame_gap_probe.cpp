#include "frame_gap_probe.hpp"

#include <algorithm>

namespace fk::e2e {

void FrameGapProbe::start(GtkWidget* widget) {
    stop();
    widget_ = widget;
    tick_ = gtk_widget_add_tick_callback(widget, onTick, this, nullptr);
}

double FrameGapProbe::stop() {
    if (tick_) gtk_widget_remove_tick_callback(widget_, tick_);
    const double longest = static_cast<double>(longestGap_) / 1000.0;
    tick_ = 0;
    lastFrame_ = longestGap_ = 0;
    return longest;
}

gboolean FrameGapProbe::onTick(GtkWidget*, GdkFrameClock*, gpointer self) {
    auto* probe = static_cast<FrameGapProbe*>(self);
    // The time the callback runs, not the clock's frame time: a blocked loop delays the call.
    const gint64 now = g_get_monotonic_time();
    if (probe->lastFrame_)
        probe->longestGap_ = std::max(probe->longestGap_, now - probe->lastFrame_);
    probe->lastFrame_ = now;
    return G_SOURCE_CONTINUE;
}

}  // namespace fk::e2e
