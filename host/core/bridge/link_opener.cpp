#include "core/bridge/link_opener.hpp"

#include <algorithm>
#include <array>
#include <memory>

namespace fk {
namespace {

// Program and leading arguments, in the order they are tried.
const std::array<std::vector<std::string>, 5> kOpeners{
    {{"xdg-open"}, {"gio", "open"}, {"gnome-open"}, {"kde-open"}, {"wslview"}}};

// A link on its way through the openers.
struct HandOff {
    std::string url;
    RunProgram run;
    LinkOpened opened;
};

void tryOpener(const std::shared_ptr<const HandOff>& handOff, std::size_t index) {
    if (index == kOpeners.size()) {
        handOff->opened(Error{"no program could open the link: " + handOff->url});
        return;
    }
    std::vector<std::string> argv = kOpeners[index];
    argv.push_back(handOff->url);
    handOff->run(argv, [handOff, index](bool succeeded) {
        if (succeeded) {
            handOff->opened(success());
        } else {
            tryOpener(handOff, index + 1);
        }
    });
}

}  // namespace

bool isOpenableLink(const std::regex& pattern, const std::string& url) {
    // The standard engine recurses once per character and overflows the stack on long input.
    // The pattern only looks at a scheme, one word character and one more character from the
    // start, so its answer for a short prefix is its answer for the whole URL.
    constexpr std::size_t kDecidingPrefix = 256;
    return std::regex_search(url.begin(), url.begin() + std::min(url.size(), kDecidingPrefix),
                             pattern);
}

void openLink(const std::regex& pattern, const std::string& url, const RunProgram& run,
              LinkOpened opened) {
    if (!isOpenableLink(pattern, url)) {
        opened(Error{"not an http, https, mailto or tel link: " + url});
        return;
    }
    tryOpener(std::make_shared<const HandOff>(HandOff{url, run, std::move(opened)}), 0);
}

}  // namespace fk
