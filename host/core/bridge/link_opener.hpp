#pragma once

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/base/result.hpp"

namespace fk {

// Starts a program found on PATH with the given arguments (the program's name first), its
// standard streams on /dev/null, without a shell and without waiting for it to end. True when
// it could be started.
using StartProgram = std::function<bool(const std::vector<std::string>& argv)>;

// True when `pattern` (the host's link pattern, anchored at the start) accepts the URL.
bool isOpenableLink(const std::regex& pattern, const std::string& url);

// Hands an accepted URL to the first of the desktop's URL openers that can be started:
// "xdg-open", "gio open", "gnome-open", "kde-open", "wslview", with the URL as the last argument.
// The opener may stay in the foreground as long as it likes: nothing waits for it.
Status openLink(const std::regex& pattern, const std::string& url, const StartProgram& start);

}  // namespace fk
