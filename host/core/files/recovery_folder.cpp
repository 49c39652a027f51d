/*
 * Derives the state and recovery folder paths from the state-home and home values, and creates a
 * folder chain whose new parts get mode 0700.
 */
#include "core/files/recovery_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace fk {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string stateFolder(const char* stateHome, const char* home, const std::string& program) {
    std::filesystem::path base;
    if (isAbsolute(stateHome)) {
        base = stateHome;
    } else if (isAbsolute(home)) {
        base = std::filesystem::path(home) / ".local" / "state";
    } else {
        return {};
    }
    // lexically_normal drops "." and "..": state home "/s/./x" with program "p" gives "/s/x/p".
    return (base / program).lexically_normal().native();
}

std::string recoveryFolder(const char* stateHome, const char* home, const std::string& program) {
    const std::string state = stateFolder(stateHome, home, program);
    return state.empty() ? state : state + "/recovery";
}

int makePrivateFolder(const std::string& folder) {
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(folder)) {
        made /= part;
        // An existing part passes and keeps its own mode; a file standing in place of the last
        // part is caught only by the stat check.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace fk
