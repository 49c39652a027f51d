#pragma once

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/bridge/file_dialogs.hpp"

namespace fk::e2e {

// Stands in for the desktop's file choosers: answers with what the scenario queued, in order,
// and records what each dialog was asked to show. An empty queue answers as a cancel.
class ScriptedDialogs final : public FileDialogs {
  public:
    void queueOpen(std::optional<std::vector<std::string>> answer);
    void queueSave(std::optional<std::string> answer);
    nlohmann::json requests() const;  // [{kind, title, filters, multiple}] in order

    std::optional<std::vector<std::string>> pickOpen(const OpenDialogOptions& options) override;
    std::optional<std::string> pickSave(const SaveDialogOptions& options) override;

  private:
    mutable std::mutex mutex_;
    std::deque<std::optional<std::vector<std::string>>> openAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
    nlohmann::json requests_ = nlohmann::json::array();
};

}  // namespace fk::e2e
