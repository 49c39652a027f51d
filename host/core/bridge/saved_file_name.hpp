#pragma once

#include <string>
#include <vector>

#include "core/bridge/file_dialogs.hpp"

namespace fk {

// The file a save dialog's answer names: a name typed without an extension of the dialog's first
// filter (in any case) gets its first extension, so that the file shows where that filter looks
// for it. Without a filter, or one without extensions, the name stays as typed.
std::string savedFileName(const std::string& chosen, const std::vector<FileFilter>& filters);

}  // namespace fk
