#pragma once

#include <optional>
#include <string>

namespace fk {

// How the desktop's lists name a mod file: by its canonical path (absolute, links resolved), the
// one name that stays when others (a link, /proc/self/root/…) go. Nothing for a file that does not
// exist or is no mod file: its name does not end in ".fkmod", in any case, as the desktop's file
// type for mods has it.
std::optional<std::string> canonicalModFile(const std::string& path);

}  // namespace fk
