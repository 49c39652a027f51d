#include "desktop_ops.hpp"

#include <iostream>

#include "screen_capture.hpp"

namespace fk::e2e {

DesktopOps::DesktopOps(AppHost& host, std::filesystem::path screenshotDir)
    : host_(host), screenshotDir_(std::move(screenshotDir)) {}

std::optional<nlohmann::json> DesktopOps::run(const std::string& op, const nlohmann::json& args) {
    if (op == "offerDrag") {
        if (!dragSource_) dragSource_ = std::make_unique<DragSource>(host_.window());
        return dragSource_->offer(args);
    }
    if (op == "dragState") {
        if (!dragSource_) throw std::runtime_error("nothing is offered for dragging");
        return dragSource_->state();
    }
    if (op == "snapshotPage") {
        // Finished later; the scenario waits for "snapshotSaved".
        const std::string name = args.at("name");
        snapshotsPending_.insert(name);
        savePageSnapshot(host_.webView(), screenshotDir_ / (name + ".png"),
                         [this, name](const std::string& failure) {
                             if (!failure.empty()) std::cerr << failure << std::endl;
                             snapshotsPending_.erase(name);
                         });
        return nullptr;
    }
    if (op == "snapshotSaved") return !snapshotsPending_.contains(args.at("name"));
    if (op == "recentListPath") {
        // The private XDG data folder the harness set up.
        return (std::filesystem::path(g_get_user_data_dir()) / "recently-used.xbel").string();
    }
    return std::nullopt;
}

}  // namespace fk::e2e
