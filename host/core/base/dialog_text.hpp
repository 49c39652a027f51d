#pragma once

#include <string>
#include <string_view>

namespace fk {

// A name from the page as a dialog of the host shows it, so that it cannot pass for the
// dialog's own words or push its buttons away: control characters, line and paragraph
// separators and bidirectional isolates become spaces, a name longer than 60 characters keeps its
// first 59 and "…", and the whole is isolated (U+2068 … U+2069), so that its direction leaves the
// text around it alone. Ill-formed UTF-8 shows as U+FFFD.
std::string dialogName(std::string_view name);

// A window title from the page, shown by the desktop on one line beside the window's buttons and
// in its window lists: as a dialog's name, but every bidirectional control (embeddings and
// overrides too, which no isolate would end here) becomes a space, a title longer than 120
// characters keeps its first 119 and "…", and nothing is added around it.
std::string windowTitle(std::string_view title);

}  // namespace fk
