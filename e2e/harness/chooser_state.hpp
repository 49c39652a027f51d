#pragma once

#include <nlohmann/json.hpp>

namespace fk::e2e {

// The real file chooser on screen, as a scenario typing into it needs to see it: {title, active
// (it has the keyboard), entry (the text of its focused entry, null when the focus is elsewhere)},
// or null when no chooser is open. Runs on the main thread.
nlohmann::json fileChooserState();

}  // namespace fk::e2e
