/*
 * Implements FileDialogs with one first-in, first-out queue of answers per kind, filled by the
 * scenario. Each pickOpen or pickSave first logs a JSON description of the request, then takes the
 * next queued answer. One mutex guards both queues and the log, so host threads and the scenario
 * may call at the same time.
 */
#include "scripted_dialogs.hpp"

namespace fk::e2e {
namespace {

nlohmann::json describe(const char* kind, const std::optional<std::string>& title,
                        const std::vector<FileFilter>& filters) {
    // "filters" is absent when no filters are given; the first push_back turns the null member
    // into an array.
    nlohmann::json described = {
        {"kind", kind}, {"title", title ? nlohmann::json(*title) : nlohmann::json(nullptr)}};
    for (const FileFilter& filter : filters) {
        described["filters"].push_back({{"name", filter.name}, {"extensions", filter.extensions}});
    }
    return described;
}

template <typename Answer>
std::optional<Answer> take(std::deque<std::optional<Answer>>& queue) {
    // An empty queue yields nullopt, the same as a queued cancel, so a dialog the scenario did not
    // script answers as cancelled.
    if (queue.empty()) return std::nullopt;
    const std::optional<Answer> answer = queue.front();
    queue.pop_front();
    return answer;
}

}  // namespace

void ScriptedDialogs::queueOpen(std::optional<std::vector<std::string>> answer) {
    std::lock_guard lock(mutex_);
    openAnswers_.push_back(std::move(answer));
}

void ScriptedDialogs::queueSave(std::optional<std::string> answer) {
    std::lock_guard lock(mutex_);
    saveAnswers_.push_back(std::move(answer));
}

nlohmann::json ScriptedDialogs::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<std::vector<std::string>> ScriptedDialogs::pickOpen(
    const OpenDialogOptions& options) {
    std::lock_guard lock(mutex_);
    nlohmann::json request = describe("open", options.title, options.filters);
    request["multiple"] = options.multiple;
    // The request is logged even when no answer is waiting.
    requests_.push_back(std::move(request));
    return take(openAnswers_);
}

std::optional<std::string> ScriptedDialogs::pickSave(const SaveDialogOptions& options) {
    std::lock_guard lock(mutex_);
    nlohmann::json request = describe("save", options.title, options.filters);
    // suggestedFile appears in the record only when the host gave one.
    if (options.suggestedFile) request["suggestedFile"] = *options.suggestedFile;
    requests_.push_back(std::move(request));
    return take(saveAnswers_);
}

}  // namespace fk::e2e
