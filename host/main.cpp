// FK Mod Tool: one window with the interface served from the executable itself.

#include <exception>
#include <iostream>
#include <memory>

#include "core/host_context.hpp"
#include "platform/app_host.hpp"
#include "platform/dialogs.hpp"

int main() {
    try {
        const fk::HostContext context = fk::buildHostContext(fk::builtInAssets());
        fk::AppHost host(context, std::make_unique<fk::GtkFileDialogs>());
        return host.run();
    } catch (const std::exception& failure) {
        std::cerr << "FK Mod Tool: cannot start: " << failure.what() << std::endl;
        return 1;
    }
}
