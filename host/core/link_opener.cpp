#include "core/link_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

extern char** environ;

namespace fk {
namespace {

class SpawnFileActions {
  public:
    SpawnFileActions() : initialized_(posix_spawn_file_actions_init(&actions_) == 0) {}
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
    ~SpawnFileActions() {
        if (initialized_) posix_spawn_file_actions_destroy(&actions_);
    }

    // The opener's output is of no use to anyone and its input must not be the host's.
    bool discardStandardStreams() {
        return initialized_ &&
               posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0 &&
               posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0) == 0 &&
               posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0) == 0;
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
    bool initialized_;
};

// Program and leading arguments, in the order they are tried.
using Command = std::array<const char*, 2>;
constexpr std::array<Command, 5> kOpeners{
    {{"xdg-open"}, {"gio", "open"}, {"gnome-open"}, {"kde-open"}, {"wslview"}}};

// True when the program, found on PATH, ran and exited with status 0.
bool runOpener(const Command& command, const std::string& url) {
    SpawnFileActions actions;
    if (!actions.discardStandardStreams()) return false;
    std::vector<char*> argv;
    for (const char* part : command) {
        if (part) argv.push_back(const_cast<char*>(part));  // posix_spawnp's historic signature
    }
    argv.push_back(const_cast<char*>(url.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

Status openLink(const std::regex& pattern, const std::string& url) {
    if (!isOpenableLink(pattern, url)) {
        return Error{"not an http, https, mailto or tel link: " + url};
    }
    for (const Command& command : kOpeners) {
        if (runOpener(command, url)) return success();
    }
    return Error{"no program could open the link: " + url};
}

}  // namespace fk
