#include "core/bridge/link_opener.hpp"

#include <algorithm>
#include <array>

namespace fk {
namespace {

// Program and leading arguments, in the order they are tried.
const std::array<std::vector<std::string>, 5> kOpeners{
    {{"xdg-open"}, {"gio", "open"}, {"gnome-open"}, {"kde-open"}, {"wslview"}}};

}  // namespace

bool isOpenableLink(const std::regex& pattern, const std::string& url) {
    // The standard engine recurses once per character and overflows the stack on long input.
    // The pattern only looks at a scheme, one word character and one more character from the
    // start, so its answer for a short prefix is its answer for the whole URL.
    constexpr std::size_t kDecidingPrefix = 256;
    return std::regex_search(url.begin(), url.begin() + std::min(url.size(), kDecidingPrefix),
                             pattern);
}

Status openLink(const std::regex& pattern, const std::string& url, const StartProgram& start) {
    if (!isOpenableLink(pattern, url)) {
        return Error{"not an http, https, mailto or tel link: " + url};
    }
    for (const std::vector<std::string>& opener : kOpeners) {
        std::vector<std::string> argv = opener;
        argv.push_back(url);
        if (start(argv)) return success();
    }
    return Error{"no program could open the link: " + url};
}

}  // namespace fk
