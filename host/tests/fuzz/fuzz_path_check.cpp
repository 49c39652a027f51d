// Any path is checked without a crash, and only the chosen path passes.
#include <cstdint>
#include <cstdlib>

#include "core/files/file_access.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kChosen = "/nonexistent-fk-fuzz/chosen.fkmod";
    const std::string path(reinterpret_cast<const char*>(data), size);
    fk::FileAccessList allowed;
    (void)allowed.add(kChosen);
    (void)fk::refuseParentTraversal(path);
    const std::string normalized = fk::normalizeComponents(path);
    const bool passed = static_cast<bool>(allowed.check(path));
    if (passed && normalized != kChosen) std::abort();
    return 0;
}
