// The application as host/main.cpp starts it, with the paint probe added: the measured side of
// the start-up and memory figures.

#include <exception>
#include <iostream>
#include <memory>

#include "core/app/host_context.hpp"
#include "paint_probe.hpp"
#include "platform/bridge/dialogs.hpp"
#include "platform/window/app_host.hpp"

int main() {
    try {
        const fk::HostContext context = fk::buildHostContext(fk::builtInAssets());
        fk::AppHost host(context, std::make_unique<fk::GtkFileDialogs>(), [](fk::AppHost& ready) {
            fk::bench::installPaintProbe(ready.userContent(), ready.window());
        });
        return host.run();
    } catch (const std::exception& failure) {
        std::cerr << "bench_startup_app: cannot start: " << failure.what() << std::endl;
        return 1;
    }
}
