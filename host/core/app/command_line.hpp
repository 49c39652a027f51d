#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/app/host_context.hpp"

namespace fk {

// Open the window; with a file, load it into the interface as if the user had chosen it.
struct OpenWindow {
    std::optional<std::string> file;  // absolute
};

// Print `text` and end with `status` without opening a window: standard output for status 0
// (--help, --version), standard error otherwise (a usage error, status 2).
struct PrintAndExit {
    std::string text;
    int status;
};

using Invocation = std::variant<OpenWindow, PrintAndExit>;

// Reads the arguments after the program name. A relative file is taken relative to
// `workingFolder`.
Invocation parseCommandLine(std::span<const std::string_view> arguments,
                            const std::filesystem::path& workingFolder,
                            const AppIdentity& identity);

}  // namespace fk
