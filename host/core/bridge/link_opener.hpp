#pragma once

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/base/result.hpp"

namespace fk {

// Told once whether a program ran and exited with status 0.
using ProgramEnded = std::function<void(bool succeeded)>;

// Runs a program found on PATH with the given arguments (the program's name first), its
// standard streams on /dev/null and without a shell, and tells `ended` how it ended: false at
// once when it cannot be started. Never waits for the program on the calling thread.
using RunProgram = std::function<void(const std::vector<std::string>& argv, ProgramEnded ended)>;

// Told once how a link's hand-off ended.
using LinkOpened = std::function<void(Status opened)>;

// True when `pattern` (the host's link pattern, anchored at the start) accepts the URL.
bool isOpenableLink(const std::regex& pattern, const std::string& url);

// Hands an accepted URL to the desktop's URL openers in turn, "xdg-open", "gio open",
// "gnome-open", "kde-open", "wslview", with the URL as the last argument: the next one runs when
// one cannot be started or exits with a non-zero status. `opened` is told success once one has
// succeeded, the failure when none did; a URL the pattern refuses is told at once and nothing runs.
void openLink(const std::regex& pattern, const std::string& url, const RunProgram& run,
              LinkOpened opened);

}  // namespace fk
