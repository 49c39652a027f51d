#pragma once

#include "core/file_dialogs.hpp"

namespace fk {

// The toolkit's own file choosers, shown on the main thread while the calling worker waits.
class GtkFileDialogs final : public FileDialogs {
  public:
    std::optional<std::vector<std::string>> pickOpen(const OpenDialogOptions& options) override;
    std::optional<std::string> pickSave(const SaveDialogOptions& options) override;
};

}  // namespace fk
