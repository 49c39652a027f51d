/*
 * Dispatches the scenario's desktop-side test operations by name, answering with JSON (null when
 * there is nothing to report) or with no value so that another handler may take the op. Drag
 * watching starts with the first drag op and lasts for the object's life; page snapshots finish
 * asynchronously and stay pending by name until their callback runs.
 */
#include "desktop_ops.hpp"

#include <iostream>

#include "screen_capture.hpp"

namespace fk::e2e {
namespace {

// Every stage is listed; the fallback covers a value outside the enumeration.
std::string stageName(CloseGuard::Stage stage) {
    switch (stage) {
        case CloseGuard::Stage::idle:
            return "idle";
        case CloseGuard::Stage::askingPage:
            return "askingPage";
        case CloseGuard::Stage::questioning:
            return "questioning";
        case CloseGuard::Stage::saving:
            return "saving";
    }
    return "unknown";
}

}  // namespace

// screenshotDir_ is declared before questions_, so it copies the path before questions_ moves it.
DesktopOps::DesktopOps(AppHost& host, std::filesystem::path screenshotDir)
    : host_(host), screenshotDir_(screenshotDir), questions_(std::move(screenshotDir)) {}

std::optional<nlohmann::json> DesktopOps::run(const std::string& op, const nlohmann::json& args) {
    if (op == "closeWindow") {
        // As the title bar's close button does: the window is asked, not destroyed.
        gtk_window_close(host_.window());
        return nullptr;
    }
    if (op == "resizeWindow") {
        // As a user dragging the frame would: the window keeps to its size hints (its minimum).
        gtk_window_resize(host_.window(), args.at("width").get<int>(), args.at("height").get<int>());
        return nullptr;
    }
    if (op == "expectClose") {
        closeExpected_ = true;
        return nullptr;
    }
    if (op == "closeStage") return stageName(host_.closeGuard().stage());
    if (op == "answerNextQuestion") {
        questions_.answerNext(args.at("button"), args.at("screenshot"));
        return nullptr;
    }
    if (op == "questions") return questions_.asked();
    if (op == "watchDrags" || op == "offerDrag") {
        // Either op creates the watcher; "watchDrags" alone only starts counting drags over the
        // window.
        if (!dragSource_) dragSource_ = std::make_unique<DragSource>(host_.window());
        if (op == "watchDrags") return nullptr;
        return dragSource_->offer(args);
    }
    if (op == "dragState") {
        if (!dragSource_) throw std::runtime_error("drags are not watched");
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
    // True also for a name never requested, since nothing pending carries it.
    if (op == "snapshotSaved") return !snapshotsPending_.contains(args.at("name"));
    if (op == "recentListPath") {
        // The private XDG data folder the harness set up.
        return (std::filesystem::path(g_get_user_data_dir()) / "recently-used.xbel").string();
    }
    return std::nullopt;
}

}  // namespace fk::e2e
