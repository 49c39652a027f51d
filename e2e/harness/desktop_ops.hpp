#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "drag_source.hpp"
#include "platform/window/app_host.hpp"
#include "question_answerer.hpp"

namespace fk::e2e {

// The scenarios' operations on the window as the desktop sees it: resizing it, closing it,
// answering the question that may follow, dragging onto it, pictures of the page along the way,
// and the recently-used list.
class DesktopOps {
  public:
    DesktopOps(AppHost& host, std::filesystem::path screenshotDir);

    // The answer to a test operation of this kind, or nothing when `op` is not one.
    std::optional<nlohmann::json> run(const std::string& op, const nlohmann::json& args);

    // The scenario expects the window to close before it ends.
    bool closeExpected() const { return closeExpected_; }

  private:
    AppHost& host_;
    std::filesystem::path screenshotDir_;
    QuestionAnswerer questions_;
    std::unique_ptr<DragSource> dragSource_;  // made on demand
    std::set<std::string> snapshotsPending_;
    bool closeExpected_ = false;
};

}  // namespace fk::e2e
