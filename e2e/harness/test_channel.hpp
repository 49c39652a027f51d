#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "frame_gap_probe.hpp"
#include "host_log.hpp"
#include "scripted_dialogs.hpp"

namespace fk::e2e {

// The scenarios' way to the test's side of the world: files in a fresh temporary folder, the
// scripted dialogs' answers, input through xdotool and the clipboard, what the host logged and the
// state of a real file chooser. Pages call it with e2eHost(op, args).
class TestChannel {
  public:
    TestChannel(ScriptedDialogs* dialogs, std::filesystem::path tempDir, const HostLog& log);
    void attach(WebKitWebView* view, WebKitUserContentManager* userContent);

    // How often a scenario ended its page: ended the page's web process or reloaded it.
    int endedPages() const { return endedPages_; }
    // Operations that another part of the harness answers; nothing when `op` is not one of them.
    using MoreOps =
        std::function<std::optional<nlohmann::json>(const std::string& op, const nlohmann::json&)>;
    void addOps(MoreOps ops) { moreOps_.push_back(std::move(ops)); }

  private:
    static void onMessage(WebKitUserContentManager*, WebKitJavascriptResult* message,
                          gpointer self);
    nlohmann::json run(const std::string& op, const nlohmann::json& args);

    ScriptedDialogs* dialogs_;  // null when the scenario uses the real choosers
    std::filesystem::path tempDir_;
    const HostLog& log_;
    WebKitWebView* view_ = nullptr;
    WebKitUserContentManager* userContent_ = nullptr;
    FrameGapProbe frameGaps_;
    int endedPages_ = 0;
    std::vector<MoreOps> moreOps_;
};

}  // namespace fk::e2e
