// FK Mod Tool: one window with the interface served from the executable itself.
//   fk-mod-tool [--help | --version | FILE]

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "core/app/command_line.hpp"
#include "core/app/file_size_signal.hpp"
#include "core/app/host_context.hpp"
#include "platform/bridge/dialogs.hpp"
#include "platform/window/app_host.hpp"

int main(int argc, char** argv) {
    fk::ignoreFileSizeSignal();
    try {
        const fk::HostContext context = fk::buildHostContext(fk::builtInAssets());
        // The arguments are read before the toolkit sees them: it takes no options of its own.
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        std::error_code noWorkingFolder;
        const fk::Invocation invocation = fk::parseCommandLine(
            arguments, std::filesystem::current_path(noWorkingFolder), context.identity);
        if (const auto* exit = std::get_if<fk::PrintAndExit>(&invocation)) {
            (exit->status == 0 ? std::cout : std::cerr) << exit->text << std::flush;
            return exit->status;
        }
        fk::AppHost host(context, std::make_unique<fk::GtkFileDialogs>());
        if (const auto& file = std::get<fk::OpenWindow>(invocation).file) {
            host.desktopFiles().openOnStart(*file);
        }
        return host.run();
    } catch (const std::exception& failure) {
        std::cerr << "FK Mod Tool: cannot start: " << failure.what() << std::endl;
        return 1;
    }
}
