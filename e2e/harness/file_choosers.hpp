#pragma once

#include <nlohmann/json.hpp>

namespace fk::e2e {

// The real file chooser on screen, as a scenario typing into it needs to see it: {title, active
// (it has the keyboard), accepts (its "Open" or "Save" button is enabled), entry (the text of its
// focused entry, null when the focus is elsewhere)}, or null when no chooser is open. Runs on the
// main thread.
nlohmann::json fileChooserState();

// Cancels every real file chooser still open, so that a scenario that failed while one was up
// still ends: the host waits for the chooser's answer. Runs on the main thread.
void cancelFileChoosers();

}  // namespace fk::e2e
