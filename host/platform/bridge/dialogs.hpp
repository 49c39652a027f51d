#pragma once

#include <memory>

#include "core/bridge/file_dialogs.hpp"

namespace fk {

// The toolkit's own file choosers, shown on the main thread one at a time, in the order they
// were asked for, while each calling worker waits for its outcome.
class GtkFileDialogs final : public FileDialogs {
  public:
    GtkFileDialogs();
    ~GtkFileDialogs() override;

    std::optional<std::vector<std::string>> pickOpen(const OpenDialogOptions& options) override;
    std::optional<std::string> pickSave(const SaveDialogOptions& options) override;
    void close() override;

    class Queue;

  private:
    std::shared_ptr<Queue> queue_;  // shared with the main thread's pending work
};

}  // namespace fk
