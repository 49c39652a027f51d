#pragma once

#include <regex>
#include <string>

#include "core/result.hpp"

namespace fk {

// True when `pattern` (the host's link pattern, anchored at the start) accepts the URL.
bool isOpenableLink(const std::regex& pattern, const std::string& url);

// Hands an accepted URL to the desktop's URL openers, one after the other until one exits
// with status 0: "xdg-open", "gio open", "gnome-open", "kde-open", "wslview". Each gets the URL
// as its last argument (no shell), with its standard streams on /dev/null; blocks until done.
Status openLink(const std::regex& pattern, const std::string& url);

}  // namespace fk
