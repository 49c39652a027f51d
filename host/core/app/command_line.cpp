/*
 * Turns the arguments after the program name into one decision: open the window, optionally with a
 * file, or print text and exit with a status. Only zero or exactly one argument is accepted. A
 * lone argument is --help, --version, or a file that does not start with '-'. A file is made
 * absolute against the given working folder and resolved only when it contains "..".
 */
#include "core/app/command_line.hpp"

#include <algorithm>

namespace fk {
namespace {

namespace fs = std::filesystem;

std::string usage(const AppIdentity& identity) {
    return "usage: " + std::string(identity.executable) + " [--help | --version | FILE]\n";
}

std::string help(const AppIdentity& identity) {
    return usage(identity) + "Opens the " + std::string(identity.productName) +
           " window; with FILE, loads that mod file into it.\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

// The file as an absolute path. Paths with ".." are resolved, since the file checks refuse
// them; others keep the names the user gave (a link stays a link).
std::string absoluteFile(std::string_view argument, const fs::path& workingFolder) {
    // An absolute argument replaces workingFolder entirely, following the rules of operator/.
    const fs::path path = workingFolder / fs::path(argument);
    const bool climbs =
        std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    // From "/home/u", "./a//b.mod" becomes "/home/u/a/b.mod" lexically, and links are kept.
    if (!climbs) return path.lexically_normal().string();
    std::error_code unresolvable;
    // "../x.mod" from "/home/u" becomes "/home/x.mod". If resolving fails, the lexical form is
    // used instead.
    const fs::path resolved = fs::weakly_canonical(path, unresolvable);
    return unresolvable ? path.lexically_normal().string() : resolved.string();
}

}  // namespace

Invocation parseCommandLine(std::span<const std::string_view> arguments,
                            const fs::path& workingFolder, const AppIdentity& identity) {
    if (arguments.empty()) return OpenWindow{};
    const std::string_view first = arguments.front();
    if (arguments.size() == 1) {
        if (first == "--help") return PrintAndExit{help(identity), 0};
        if (first == "--version") {
            return PrintAndExit{
                std::string(identity.productName) + " " + identity.version.text() + "\n", 0};
        }
        if (!first.starts_with('-')) return OpenWindow{absoluteFile(first, workingFolder)};
    }
    // Two or more arguments, or a single one starting with '-' other than the two flags (including
    // "-" itself), give the usage text with status 2.
    return PrintAndExit{usage(identity), 2};
}

}  // namespace fk
